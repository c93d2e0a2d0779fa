// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

namespace quiz {

// What the quiz window keeps of a run: one pass through the 123 questions.
struct RunState {
    qint32 lngScore = 0;
    qint16 intCorrectCount = 0;
    qint32 lngQuestionIndex = 1;           // place in intOrder of the current question
    qint16 intWord = 0;                    // word number of the current question
    qint16 intQuestionNo = 1;              // number within the set
    qint16 intCorrectOption = 0;           // option that carries the correct answer
    qint16 blnAnswered = 0;                // 0 or -1
    qint16 intSetDone = 0;                 // set ended at the last Next, or 0 inside a set
    std::vector<qint16> intWrongWords;     // word numbers of the wrong answers, in order
    std::vector<QString> strWrongChoices;  // what the player chose at each of them
    std::vector<qint32> lngSetScores;      // the score at the end of each set ended so far
};

}  // namespace quiz
