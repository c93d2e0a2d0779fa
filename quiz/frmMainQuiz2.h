// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "game/QuestionStep.h"
#include "quiz/PracticePanel.h"
#include "quiz/RunState.h"
#include "quiz/WrongAnswerReview.h"
#include "quiz/frmMainQuiz2Design.h"
#include "toolkit/Form.h"
#include "toolkit/ImageList.h"

// The main quiz: all 123 words once each, in a random order, in ten sets, for
// points weighted by how often each word occurs.
class frmMainQuiz2 : public tk::Form,
                     private tk::Kept<frmMainQuiz2Controls>,
                     private quiz::RunState {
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
    // What is said of the question as it appears, after `before`.
    void announceQuestion(const QString& before = QString());
    void OptionButton1_Click(int Index);
    void OptionButton1_MouseMove(int Index);
    void cmdNext_KeyPress(QChar KeyAscii);
    void cmdClue2_Click();
    void cmdNext_Click();
    void showSetResult();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void cmdExit_Click();
    void cmdLessons_Click();
    void cmdWrongAnswers_Click();
    void cmdWrongBack_Click();
    void cmdWrongPractise_Click();
    void practiceBack_Click();
    void startRun();
    void resetScoreDisplay();
    bool questionInView() const;
    void stayOn();

    tk::ImageList imgWords_;
    tk::ImageList imgClues_;
    game::QuestionStep step_;
    quiz::WrongAnswerReview review_;
    quiz::PracticePanel practice_;
};
