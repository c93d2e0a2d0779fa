// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Scoring.h"

#include <stdexcept>

namespace quiz {
namespace {

// numerator / denominator rounded to the nearest whole number, ties to even;
// both are non-negative and the denominator is positive.
qint64 roundHalfEven(qint64 numerator, qint64 denominator) {
    const qint64 quotient = numerator / denominator;
    const qint64 twiceRest = 2 * (numerator % denominator);
    if (twiceRest > denominator || (twiceRest == denominator && quotient % 2 != 0)) {
        return quotient + 1;
    }
    return quotient;
}

}  // namespace

qint32 HalfPointsScore(qint32 lngScore, qint32 intCountOfWord) {
    return static_cast<qint32>(roundHalfEven(2 * qint64(lngScore) + intCountOfWord, 2));
}

QString PercentText(qint32 lngScore, qint32 lngMax) {
    if (lngMax == 0) throw std::domain_error("Division by zero");
    const qint64 hundredths = roundHalfEven(qint64(lngScore) * 10000, lngMax);
    QString text = QString::number(hundredths / 100);
    const qint64 fraction = hundredths % 100;
    if (fraction == 0) return text;
    text += QLatin1Char('.') + QString::number(fraction / 10);
    if (fraction % 10 != 0) text += QString::number(fraction % 10);
    return text;
}

}  // namespace quiz
