// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "toolkit/Design.h"

// The quiz window's controls its code uses, filled from the design.
struct frmMainQuiz2Controls {
    // Instructions panel
    tk::Frame* Frame1 = nullptr;
    tk::CommandButton* cmdContinue = nullptr;
    tk::CommandButton* Command2 = nullptr;
    // Clue area
    tk::Label* lblClue1 = nullptr;
    tk::Image* Image2 = nullptr;
    tk::CommandButton* cmdClue1 = nullptr;
    tk::Label* lblClue21 = nullptr;
    tk::Shape* shpClue2 = nullptr;
    tk::Label* lblClue2 = nullptr;
    tk::CommandButton* cmdClue2 = nullptr;
    // Score area
    tk::Label* Label4 = nullptr;
    tk::Label* Label2 = nullptr;
    tk::Label* lblMaxScore = nullptr;
    tk::Label* lblCorrectAnswers = nullptr;
    tk::Label* lblCurrentScore = nullptr;
    tk::ProgressBar* pbCurrentScore = nullptr;
    tk::Label* lblMessage = nullptr;
    // Question area
    tk::Label* lblSetNo = nullptr;
    tk::Label* lblQuestionNo = nullptr;
    tk::Label* lblQuestion = nullptr;
    tk::Image* Image1 = nullptr;
    std::array<tk::OptionButton*, 4> OptionButton1{};
    tk::CommandButton* cmdNext = nullptr;
    tk::CommandButton* cmdLessons = nullptr;
    tk::CommandButton* cmdExit = nullptr;
    // Set-change panel
    tk::Frame* frSetChange = nullptr;
    tk::Label* Label5 = nullptr;  // the panel's heading
    tk::Label* lblSetFinish = nullptr;
    tk::Label* Label3 = nullptr;  // the tip's heading
    tk::Label* lblBooster = nullptr;
    tk::CommandButton* cmdWrongAnswers = nullptr;
    tk::CommandButton* Command3 = nullptr;
    tk::CommandButton* Command1 = nullptr;
    tk::BarChart* chtSetPoints = nullptr;
    // Review of the wrong answers
    tk::Frame* frWrongAnswers = nullptr;
    tk::CommandButton* cmdWrongBack = nullptr;
    tk::Label* lblWrongPage = nullptr;
    tk::CommandButton* cmdWrongPrevious = nullptr;
    tk::CommandButton* cmdWrongNext = nullptr;
    std::array<tk::Image*, 3> imgWrongWord{};
    std::array<tk::Label*, 3> lblWrongAnswer{};
    std::array<tk::Label*, 3> lblWrongChoice{};
    tk::CommandButton* cmdWrongPractise = nullptr;
    // Practice round over the wrong answers
    tk::Frame* frPractice = nullptr;
    tk::Label* lblPracticeLine = nullptr;
    tk::Label* lblPracticeQuestion = nullptr;
    tk::Image* imgPracticeWord = nullptr;
    tk::Image* imgPracticeClue = nullptr;
    std::array<tk::OptionButton*, 4> optPractice{};
    tk::CommandButton* cmdPracticeNext = nullptr;
    tk::Label* lblPracticeEnd = nullptr;
    tk::CommandButton* cmdPracticeBack = nullptr;
    std::array<tk::Label*, 3> lblWrongExample{};
};

// The stored design of the quiz window: every control with its place, look and
// stored text, before the window's load step changes anything.
const tk::FormDesign& frmMainQuiz2Design();
