// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// What the game's question screens say about a question.
namespace game {

// The question on a word that occurs count times in the Qur'an, with the points
// it is worth; a count of 0 marks a part of a word, already counted within other
// words. The quiz window ends that sentence with a full stop, the list quiz not.
QString questionText(qint16 count, bool fullStop);

// The question that gives a meaning and asks for the word; a count of 0 as
// for questionText.
QString wordQuestionText(const QString& meaning, qint16 count);

// Appended to the caption of the right option and of a wrong choice.
QString rightMark();
QString wrongMark();

// Going on before answering.
QString selectFirst();

}  // namespace game
