// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordlists/frmLessons.h"

#include "toolkit/Accessibility.h"
#include "toolkit/MsgBox.h"
#include "toolkit/Palette.h"
#include "toolkit/Twips.h"
#include "wordlists/ListPageLines.h"
#include "wordlists/ListPageName.h"
#include "wordlists/ListRanges.h"
#include "wordlists/frmLessonsDesign.h"

namespace {

constexpr tk::Colour kHeadingBack = tk::rgb(1, 163, 60);
constexpr tk::Colour kHeadingText = tk::rgb(178, 253, 4);
constexpr tk::Colour kHighlightBack = tk::rgb(255, 255, 0);
constexpr tk::Colour kHighlightText = tk::rgb(0, 0, 255);
constexpr int kPageLeft = 600;
constexpr int kPageTop = 1320;

}  // namespace

frmLessons::frmLessons()
    : tk::Form(frmLessonsDesign()),
      Kept(this),
      imgLessons_(imgLessonsPictures(), kImgLessonsImageSize, kImgLessonsBackColor) {
    connect(cmdNextLesson, &QPushButton::clicked, this, &frmLessons::cmdNextLesson_Click);
    connect(cmdPreviousLesson, &QPushButton::clicked, this, &frmLessons::cmdPreviousLesson_Click);
    connect(cmdBackToLessons, &QPushButton::clicked, this, &frmLessons::cmdBackToLessons_Click);
    connect(cmdFullQuiz, &QPushButton::clicked, this, &frmLessons::cmdFullQuiz_Click);
    connect(cmdLessonQuiz, &QPushButton::clicked, this, &frmLessons::cmdLessonQuiz_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmLessons::cmdNext_Click);
    for (tk::OptionButton* option : OptionButton1) {
        connect(option, &tk::OptionButton::Click, this, &frmLessons::OptionButton1_Click);
        connect(option, &tk::OptionButton::MouseMove, this, &frmLessons::OptionButton1_MouseMove);
    }
    // The stored page is an edition of list 1.
    picLessons->setAccessibleName(wordlists::listPageName(1));
    picLessons->setLines(wordlists::listPageLines(1));
}

void frmLessons::Form_Load() {
    for (tk::CommandButton* button :
         {cmdNextLesson, cmdPreviousLesson, cmdLessonQuiz, cmdFullQuiz, cmdNext, cmdBackToLessons})
        button->setBackColor(tk::kLime);
    intLessonNo = 1;
    Label1->setBackColor(kHeadingBack);
    Label1->setForeColor(kHeadingText);
    Label1->setCaption(QStringLiteral("Word List # %1").arg(intLessonNo));
    // The stored picture, an earlier edition of list 1, stays until the first page turn.
    showBrowseView();
}

void frmLessons::showBrowseView() {
    tk::setLeft(picLessons, kPageLeft);
    tk::setTop(picLessons, kPageTop);
    picLessons->setVisible(true);
    for (tk::CommandButton* button : {cmdNextLesson, cmdPreviousLesson, cmdLessonQuiz, cmdFullQuiz})
        button->setVisible(true);
    lblQuestion->setVisible(false);
    Image1->setVisible(false);
    for (tk::OptionButton* option : OptionButton1) option->setVisible(false);
    cmdNext->setVisible(false);
    cmdBackToLessons->setVisible(false);
}

void frmLessons::showLessonPage() {
    picLessons->setPicture(imgLessons_.ListImages(intLessonNo),
                           wordlists::listPageName(intLessonNo));
    picLessons->setLines(wordlists::listPageLines(intLessonNo));
    tk::setLeft(picLessons, kPageLeft);
    tk::setTop(picLessons, kPageTop);
    Label1->setCaption(QStringLiteral("Word List # %1").arg(intLessonNo));
    tk::announce(this,
                 tk::sentences(QStringList{picLessons->accessibleName()} + picLessons->lines()));
}

void frmLessons::cmdNextLesson_Click() {
    if (intLessonNo == wordlists::kListCount) {
        tk::MsgBox(QStringLiteral("This is the last lesson"), tk::vbInformation);
        return;
    }
    ++intLessonNo;
    showLessonPage();
}

void frmLessons::cmdPreviousLesson_Click() {
    if (intLessonNo > 1) {
        --intLessonNo;
        showLessonPage();
    } else {
        tk::MsgBox(QStringLiteral("This is the first lesson"), tk::vbInformation);
    }
}

void frmLessons::cmdBackToLessons_Click() {
    Label1->setCaption(QStringLiteral("Lesson # %1").arg(intLessonNo));
    showBrowseView();
}

void frmLessons::cmdFullQuiz_Click() {
    emit quizChosen();
}

void frmLessons::OptionButton1_MouseMove(int index) {
    tk::OptionButton* option = OptionButton1[index];
    option->setBackStyle(tk::BackStyle::Opaque);
    option->setBackColor(kHighlightBack);
    option->setForeColor(kHighlightText);
}

void frmLessons::Form_MouseMove() {
    // After an answer the feedback colours stay until the next question.
    if (blnAnswered) return;
    for (tk::OptionButton* option : OptionButton1) {
        option->setBackStyle(tk::BackStyle::Transparent);
        option->setForeColor(kRestText);
    }
}
