// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// The score arithmetic of the quiz, done on whole numbers so that a tie is a
// tie and not a binary fraction just beside it.
namespace quiz {

// The score after a correct answer given with the example clue shown: the
// current score plus half the word's count, the whole rounded half to even.
qint32 HalfPointsScore(qint32 lngScore, qint32 intCountOfWord);

// lngScore / lngMax * 100 rounded to two decimals, ties to the even
// hundredth, written without trailing zeros ("66.67", "37.5", "100").
// Throws std::domain_error for a maximum of 0.
QString PercentText(qint32 lngScore, qint32 lngMax);

}  // namespace quiz
