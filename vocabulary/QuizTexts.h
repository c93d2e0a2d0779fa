// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// What the quizzes say about a question, in both the quiz window and the list quiz.
namespace vocabulary {

// The question on a word that occurs count times in the Qur'an, with the points
// it is worth; a count of 0 marks a part of a word, already counted within other
// words. The quiz window ends that sentence with a full stop, the list quiz not.
QString questionText(qint16 count, bool fullStop);

// The right answer to word w as the quiz's option words it, the first field
// of its choices; for a few words that differs from the meaning. The choices
// must be loaded.
QString quizAnswer(qint16 w);

// Appended to the caption of the right option and of a wrong choice.
QString rightMark();
QString wrongMark();

}  // namespace vocabulary
