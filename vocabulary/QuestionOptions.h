// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace vocabulary {

// The four options of a question on word w: its meaning at a random place and
// a wrong meaning at each other, none reading like another.
struct QuestionOptions {
    std::array<QString, 4> texts;
    int correct;
};

// Draws the options as the list quiz asks them: the place of the meaning from
// the running generator, then pickListDistractor for each other place.
QuestionOptions drawQuestionOptions(qint16 w);
// The same, with `answer` as the right option's text in place of the meaning.
QuestionOptions drawQuestionOptions(qint16 w, const QString& answer);

// The word's four stored choices as the quiz window asks them: its meaning,
// the first stored, at a place from the running generator, and the other three
// in their stored order.
QuestionOptions drawStoredChoices(qint16 w);

// The right one of the word's stored choices.
QString rightChoice(qint16 w);

// A wrong option for a list-quiz question on word w at option index slot:
// PickDistractor's meaning, drawn again from the same band (a bounded number of
// times) while it reads like one of the texts already on the question.
QString pickListDistractor(qint16 w, qint16 slot, const QStringList& placed);

// The four options of a question that gives word w's meaning and asks for the
// word: w at a random place and a word from another band at each other, drawn
// as pickListDistractor draws meanings; no two the same word, written alike or
// with meanings that read alike.
struct WordOptions {
    std::array<qint16, 4> words;
    int correct;
};
WordOptions drawWordOptions(qint16 w);

// Whether two option texts look the same on screen.
bool readsLike(const QString& a, const QString& b);

}  // namespace vocabulary
