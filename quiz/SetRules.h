// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// A run of the quiz is 123 questions in ten sets: sets 1 to 9 of 12 questions
// and set 10 of 15. Positions are places in the question order, 1 to 123.
namespace quiz {

// True when the position is the last question of a set.
bool IsSetEnd(qint32 lngQuestionIndex);

// The set (1 to 10) that ends at the position, or 0 when no set ends there.
qint16 SetEndNumber(qint32 lngQuestionIndex);

// The most a run can have scored by the end of the set: the counts of every
// word asked from the first question up to the set's last, in the current
// question order. 0 for a number that is no set.
qint32 SetMaxScore(qint16 intSet);

}  // namespace quiz
