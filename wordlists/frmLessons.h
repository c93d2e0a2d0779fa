// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <array>
#include <functional>

#include "game/QuestionStep.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/ImageList.h"
#include "wordlists/frmLessonsDesign.h"

// The word-list window: pages through the 15 pictured word lists (browse
// view) and runs an unscored quiz on the list on screen (quiz view), either
// asking each word's meaning or, the other way round, the word for a meaning.
// The program only ever hides it, so its state lasts for the whole run.
class frmLessons : public tk::Form, private tk::Kept<frmLessonsControls> {
    Q_OBJECT
public:
    frmLessons();

    tk::ImageList& imgLessons() { return imgLessons_; }

    // Where the list quiz gets the picture of each word: the program lends it
    // the quiz window's.
    void setWordPictures(std::function<tk::ImageList&()> pictures) {
        wordPictures_ = std::move(pictures);
    }

    // The list quiz as it stands, for whoever needs to read it: the list on
    // screen, its first and last word, the word the next question asks, and
    // whether it asks for words by their meanings.
    struct ListQuiz {
        qint16 intLessonNo;
        qint16 intFirstWord;
        qint16 intLastWord;
        qint16 intWordNo;
        bool asksWords;
    };
    ListQuiz listQuiz() const {
        return {intLessonNo, intFirstWord, intLastWord, intWordNo, reverse_};
    }

signals:
    // The player asked for the game itself.
    void quizChosen();

protected:
    void Form_Load() override;
    void Form_MouseMove() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Browse view (frmLessons.cpp).
    void cmdNextLesson_Click();
    void cmdPreviousLesson_Click();
    void cmdBackToLessons_Click();
    void cmdFullQuiz_Click();
    void OptionButton1_MouseMove(int index);
    void showLessonPage();
    void showBrowseView();

    // List quiz (frmLessonsQuiz.cpp).
    void cmdLessonQuiz_Click();
    void cmdReverseQuiz_Click();
    void startQuiz(bool reverse);
    void cmdNext_Click();
    void OptionButton1_Click(int index);
    void presentQuestion();
    void askForMeaning(qint16 w);
    void announceQuestion(const QString& before);

    // The word asked for among word pictures (frmLessonsReverseQuiz.cpp).
    void layOutQuestion();
    void askForWord(qint16 w);

    tk::ImageList imgLessons_;
    std::function<tk::ImageList&()> wordPictures_;
    game::QuestionStep step_;

    qint16 intLessonNo = 0;
    qint16 intFirstWord = 0;
    qint16 intLastWord = 0;
    qint16 intWordNo = 0;
    qint16 intQuestionNo = 0;
    qint16 intCorrectOption = 0;
    // Which way the quiz on screen asks.
    bool reverse_ = false;
    // Where the design puts the heading, the question and its options, for
    // the pages and the quiz that asks meanings; the other quiz needs more room.
    QRect headingPlace_;
    QRect questionPlace_;
    std::array<QRect, 4> optionPlaces_;
};
