// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The message boxes' texts as the player reads them, written out once for
// every suite that expects one.
namespace msg {

inline const QString kAnswerKeys =
    "To answer please click on the option or press corresponding number.\r\n"
    "Press N to go to the next question.\r\n"
    "Warning: Once you choose or click on the answer, you will not be able to undo it, so please "
    "think carefully before choosing or clicking the answer";
inline const QString kSelectAnswer = "Please select an answer before proceeding to next question";
inline const QString kBackToStart =
    "Going back to the start window ends this game, and your score will be lost. Do you want to "
    "go back to the start window?";
inline const QString kToWordLists =
    "If you are in the middle of the quiz, you will loose your score, you will need to start the "
    "quiz again, do you want to go to lessons?";
inline const QString kNotContinue = "Are you sure you do not want to continue?";
inline const QString kCloseGuard = "Use the options on the form to close ";
inline const QString kListFinished = "Finished questions for this lesson";

}  // namespace msg
