// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/QuizTexts.h"

namespace game {

// A non-zero count fills both placeholders, so for a count of 5 the question reads "at least 5
// times" and ends "(Points=5)"; `fullStop` matters only for the count of 0.
QString questionText(qint16 count, bool fullStop) {
    if (count != 0)
        return QStringLiteral(
                   "What is the basic meaning of the following word which occurs atleast %1 times "
                   "in the Quran? (Points=%1)")
            .arg(count);
    const QString text = QStringLiteral(
        "What is the meaning of the following part of a word?  The count is already included "
        "as part of other words");
    // Only the part-of-a-word sentence gets the full stop; the counted question always ends with
    // its closing parenthesis.
    return fullStop ? text + QLatin1Char('.') : text;
}

QString wordQuestionText(const QString& meaning, qint16 count) {
    return (count != 0 ? QStringLiteral("Which Arabic word has the basic meaning \"%1\"?")
                       : QStringLiteral("Which part of a word has the meaning \"%1\"?"))
        .arg(meaning);
}

QString rightMark() {
    // The leading space lets the mark be appended directly after an option's caption.
    return QStringLiteral(" (Correct)");
}

QString wrongMark() {
    return QStringLiteral(" (Wrong)");
}

QString selectFirst() {
    return QStringLiteral("Please select an answer before proceeding to next question");
}

}  // namespace game
