// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocabulary/QuizTexts.h"

#include "vocabulary/Module1.h"

namespace vocabulary {

// A nonzero count fills both %1 places, so a count of 12 reads "...atleast 12 times in the Quran?
// (Points=12)".
QString questionText(qint16 count, bool fullStop) {
    if (count != 0)
        return QStringLiteral(
                   "What is the basic meaning of the following word which occurs atleast %1 times "
                   "in the Quran? (Points=%1)")
            .arg(count);
    const QString text = QStringLiteral(
        "What is the meaning of the following part of a word?  The count is already included "
        "as part of other words");
    // Only the count-0 sentence takes the optional full stop; the counted question comes back the
    // same whichever fullStop is.
    return fullStop ? text + QLatin1Char('.') : text;
}

QString quizAnswer(qint16 w) {
    // section(':', 0, 0) keeps the text before the first colon: "no:did not:will not:can not"
    // gives "no".
    return Module1::strChoices(w).section(QLatin1Char(':'), 0, 0);
}

QString rightMark() {
    return QStringLiteral(" (Correct)");
}

QString wrongMark() {
    return QStringLiteral(" (Wrong)");
}

}  // namespace vocabulary
