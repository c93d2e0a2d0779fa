// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/SetRules.h"

#include "vocabulary/Module1.h"
#include "vocabulary/WordData.h"

namespace quiz {
namespace {

constexpr qint32 kSetLength = 12;
constexpr qint16 kLastSet = 10;
constexpr qint32 kQuestionCount = vocabulary::kWordCount;

// Last position of a set, 1 to 10.
qint32 lastPosition(qint16 set) {
    // Sets 1 to 9 end at 12 × set. Set 10 ends at the last question, so it takes every question
    // after 108.
    return set == kLastSet ? kQuestionCount : kSetLength * set;
}

}  // namespace

bool IsSetEnd(qint32 lngQuestionIndex) {
    return SetEndNumber(lngQuestionIndex) != 0;
}

qint16 SetEndNumber(qint32 lngQuestionIndex) {
    if (lngQuestionIndex == kQuestionCount) return kLastSet;
    // Multiples of 12 from 12 to 108 end sets 1 to 9. 120 lies inside set 10 and gives 0. For
    // example, 36 → 3.
    if (lngQuestionIndex >= kSetLength && lngQuestionIndex < kSetLength * kLastSet &&
        lngQuestionIndex % kSetLength == 0) {
        return static_cast<qint16>(lngQuestionIndex / kSetLength);
    }
    return 0;
}

qint32 SetMaxScore(qint16 intSet) {
    if (intSet < 1 || intSet > kLastSet) return 0;
    qint32 sum = 0;
    // The sum starts at position 1, so it is cumulative. A single set is worth SetMaxScore(n) −
    // SetMaxScore(n − 1).
    for (qint32 i = 1; i <= lastPosition(intSet); ++i)
        sum += Module1::intCount(Module1::intOrder(i));
    return sum;
}

}  // namespace quiz
