// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "quiz/RunState.h"
#include "quiz/WrongAnswerReview.h"
#include "toolkit/Form.h"
#include "toolkit/ImageList.h"

namespace tk {
class CommandButton;
class Frame;
class Image;
class Label;
class OptionButton;
class ProgressBar;
class Shape;
}  // namespace tk

// The main quiz: all 123 words once each, in a random order, in ten sets, for
// points weighted by how often each word occurs.
class frmMainQuiz2 : public tk::Form, private quiz::RunState {
    Q_OBJECT
public:
    frmMainQuiz2();

    // The run as it stands, for whoever needs to read it.
    const quiz::RunState& run() const { return *this; }

    // Picture k of each list belongs to word number k.
    tk::ImageList& imgWords() { return imgWords_; }
    tk::ImageList& imgClues() { return imgClues_; }

signals:
    // The player confirmed leaving the game, for the start window or the
    // word lists; the program leads there.
    void startWindowChosen();
    void wordListsChosen();

protected:
    void Form_Load() override;
    void Form_MouseMove() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void cmdContinue_Click();
    void ShowQuestion(qint16 questionNo, qint16 word);
    void ShowChoices(qint16 word);
    void ShowClues(qint16 word);
    void OptionButton1_Click(int Index);
    void OptionButton1_MouseMove(int Index);
    void cmdNext_KeyPress(QChar KeyAscii);
    void cmdClue2_Click();
    void cmdNext_Click();
    void ShowSetResult();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void cmdExit_Click();
    void cmdLessons_Click();
    void cmdWrongAnswers_Click();
    void cmdWrongBack_Click();
    void StartRun();
    void ResetScoreDisplay();
    bool QuestionInView() const;
    void StayOn();

    tk::ImageList imgWords_;
    tk::ImageList imgClues_;

    // Instructions panel
    tk::Frame* Frame1;
    tk::CommandButton* cmdContinue;
    tk::CommandButton* Command2;
    // Clue area
    tk::Label* lblClue1;
    tk::Image* Image2;
    tk::CommandButton* cmdClue1;
    tk::Label* lblClue21;
    tk::Shape* shpClue2;
    tk::Label* lblClue2;
    tk::CommandButton* cmdClue2;
    // Score area
    tk::Label* Label4;
    tk::Label* Label2;
    tk::Label* lblMaxScore;
    tk::Label* lblCorrectAnswers;
    tk::Label* lblCurrentScore;
    tk::ProgressBar* pbCurrentScore;
    tk::Label* lblMessage;
    // Question area
    tk::Label* lblSetNo;
    tk::Label* lblQuestionNo;
    tk::Label* lblQuestion;
    tk::Image* Image1;
    std::array<tk::OptionButton*, 4> OptionButton1;
    tk::CommandButton* cmdNext;
    tk::CommandButton* cmdLessons;
    tk::CommandButton* cmdExit;
    // Set-change panel
    tk::Frame* frSetChange;
    tk::Label* lblSetFinish;
    tk::Label* lblBooster;
    tk::CommandButton* cmdWrongAnswers;
    tk::CommandButton* Command3;
    tk::CommandButton* Command1;
    // Review of the wrong answers
    tk::Frame* frWrongAnswers;
    tk::CommandButton* cmdWrongBack;
    quiz::WrongAnswerReview review_;
};
