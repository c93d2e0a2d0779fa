// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordlists/frmLessons.h"

#include "game/Colours.h"
#include "toolkit/Accessibility.h"
#include "toolkit/MsgBox.h"
#include "toolkit/Twips.h"
#include "wordlists/ListPageLines.h"
#include "wordlists/ListPageName.h"
#include "wordlists/ListRanges.h"
#include "wordlists/frmLessonsDesign.h"

namespace {

// The place where picLessons is put each time a page or the browse view is shown, in the units
// that tk::setLeft and tk::setTop take.
constexpr int kPageLeft = 600;
constexpr int kPageTop = 1320;

}  // namespace

frmLessons::frmLessons()
    : tk::Form(frmLessonsDesign()),
      Kept(this),
      imgLessons_(imgLessonsPictures(), kImgLessonsImageSize, kImgLessonsBackColor),
      // The options carry no number on screen; the key that chooses one is said with it.
      step_(OptionButton1, {/*numbered=*/false, /*lightChosenByKey=*/false}) {
    // Each button's click goes to its handler of the same name; the lesson quiz, reverse quiz and
    // Next handlers are wired here as well.
    connect(cmdNextLesson, &QPushButton::clicked, this, &frmLessons::cmdNextLesson_Click);
    connect(cmdPreviousLesson, &QPushButton::clicked, this, &frmLessons::cmdPreviousLesson_Click);
    connect(cmdBackToLessons, &QPushButton::clicked, this, &frmLessons::cmdBackToLessons_Click);
    connect(cmdFullQuiz, &QPushButton::clicked, this, &frmLessons::cmdFullQuiz_Click);
    connect(cmdLessonQuiz, &QPushButton::clicked, this, &frmLessons::cmdLessonQuiz_Click);
    connect(cmdReverseQuiz, &QPushButton::clicked, this, &frmLessons::cmdReverseQuiz_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmLessons::cmdNext_Click);
    // Every option in OptionButton1 shares one click handler and one mouse-move handler, each told
    // the index of the option that fired.
    for (tk::OptionButton* option : OptionButton1) {
        connect(option, &tk::OptionButton::Click, this, &frmLessons::OptionButton1_Click);
        connect(option, &tk::OptionButton::MouseMove, this, &frmLessons::OptionButton1_MouseMove);
    }
    // The designed places of the heading, question and options are recorded before any view moves
    // them; showBrowseView puts Label1 back at headingPlace_.
    headingPlace_ = Label1->geometry();
    questionPlace_ = lblQuestion->geometry();
    for (int i = 0; i < 4; ++i) optionPlaces_[i] = OptionButton1[i]->geometry();
    // The stored page is an edition of list 1.
    picLessons->setAccessibleName(wordlists::listPageName(1));
    picLessons->setLines(wordlists::listPageLines(1));
}

void frmLessons::Form_Load() {
    for (tk::CommandButton* button : {cmdNextLesson, cmdPreviousLesson, cmdLessonQuiz,
                                      cmdReverseQuiz, cmdFullQuiz, cmdNext, cmdBackToLessons})
        button->setBackColor(game::kLime);
    // Lessons are counted from 1 to kListCount; the page-turn handlers keep intLessonNo inside
    // that range.
    intLessonNo = 1;
    Label1->setBackColor(game::kHeadingBack);
    Label1->setForeColor(game::kHeadingText);
    Label1->setCaption(QStringLiteral("Word List # %1").arg(intLessonNo));
    // The stored picture, an earlier edition of list 1, stays until the first page turn.
    showBrowseView();
}

void frmLessons::showBrowseView() {
    Label1->setGeometry(headingPlace_);
    tk::setLeft(picLessons, kPageLeft);
    tk::setTop(picLessons, kPageTop);
    picLessons->setVisible(true);
    for (tk::CommandButton* button :
         {cmdNextLesson, cmdPreviousLesson, cmdLessonQuiz, cmdReverseQuiz, cmdFullQuiz})
        button->setVisible(true);
    lblQuestion->setVisible(false);
    Image1->setVisible(false);
    for (tk::OptionButton* option : OptionButton1) option->setVisible(false);
    cmdNext->setVisible(false);
    cmdBackToLessons->setVisible(false);
}

void frmLessons::showLessonPage() {
    // The picture and its accessible name are set in one call, and the lines follow straight
    // after, so the spoken page always belongs to the same list as the image.
    picLessons->setPicture(imgLessons_.ListImages(intLessonNo),
                           wordlists::listPageName(intLessonNo));
    picLessons->setLines(wordlists::listPageLines(intLessonNo));
    tk::setLeft(picLessons, kPageLeft);
    tk::setTop(picLessons, kPageTop);
    Label1->setCaption(QStringLiteral("Word List # %1").arg(intLessonNo));
    // The whole page is read out at once: its name first, then one sentence for each word line.
    tk::announce(this,
                 tk::sentences(QStringList{picLessons->accessibleName()} + picLessons->lines()));
}

void frmLessons::cmdNextLesson_Click() {
    // At 15 the number is left as it is and the page is not redrawn; only a message is shown.
    if (intLessonNo == wordlists::kListCount) {
        tk::MsgBox(QStringLiteral("This is the last lesson"), tk::vbInformation);
        return;
    }
    ++intLessonNo;
    showLessonPage();
}

void frmLessons::cmdPreviousLesson_Click() {
    // At 1 nothing is redrawn; going below the first list shows a message instead.
    if (intLessonNo > 1) {
        --intLessonNo;
        showLessonPage();
    } else {
        tk::MsgBox(QStringLiteral("This is the first lesson"), tk::vbInformation);
    }
}

void frmLessons::cmdBackToLessons_Click() {
    // This heading reads "Lesson # n", while page turns write "Word List # n".
    Label1->setCaption(QStringLiteral("Lesson # %1").arg(intLessonNo));
    showBrowseView();
}

void frmLessons::cmdFullQuiz_Click() {
    // The full quiz is left to whatever is connected to quizChosen; this form changes no view of
    // its own here.
    emit quizChosen();
}

void frmLessons::OptionButton1_MouseMove(int index) {
    // Hovering over an option passes its index to step_, which lights that option.
    step_.light(index);
}

void frmLessons::Form_MouseMove() {
    // After an answer the feedback colours stay until the next question.
    step_.rest();
}
