// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocabulary/QuestionOptions.h"

#include <QList>
#include <cmath>

#include "vocabulary/ArabicText.h"
#include "vocabulary/Module1.h"
#include "vocabulary/Random.h"

namespace vocabulary {
namespace {

// Caps the redraws per slot; after 16 the last draw is kept even if it still clashes.
constexpr int kMaxRedraws = 16;

bool clashes(const QString& text, const QStringList& placed) {
    for (const QString& other : placed)
        if (readsLike(text, other)) return true;
    return false;
}

// Words are alike when they have the same number, the same Arabic text, or meanings equal once
// whitespace is simplified.
bool wordsAlike(qint16 a, qint16 b) {
    return a == b || arabicWord(a) == arabicWord(b) ||
           readsLike(Module1::strMeaning(a), Module1::strMeaning(b));
}

bool clashes(qint16 word, const QList<qint16>& placed) {
    for (qint16 other : placed)
        if (wordsAlike(word, other)) return true;
    return false;
}

// The place of the right option.
int drawPlace() {
    // Example: Rnd() 0.6 gives floor(2.4) = 2, the third place.
    return static_cast<int>(std::floor(4.0f * Random::Rnd()));
}

}  // namespace

bool readsLike(const QString& a, const QString& b) {
    // simplified() trims both ends and collapses inner runs of whitespace, so "to  go " reads like
    // "to go".
    return a.simplified() == b.simplified();
}

QString pickListDistractor(qint16 w, qint16 slot, const QStringList& placed) {
    QString text = Module1::PickDistractor(w, slot);
    // An empty text means the word or slot was out of range; it is returned as it is, without
    // redraws.
    if (text.isEmpty()) return text;
    // PickDistractor reseeds from the timer before its draw, so asking it again
    // within the same tick would repeat its answer: the redraws continue the
    // generator instead.
    for (int i = 0; i < kMaxRedraws && clashes(text, placed); ++i)
        text = Module1::RedrawDistractor(w, slot);
    return text;
}

QuestionOptions drawQuestionOptions(qint16 w) {
    return drawQuestionOptions(w, Module1::strMeaning(w));
}

QuestionOptions drawQuestionOptions(qint16 w, const QString& answer) {
    QuestionOptions options;
    options.correct = drawPlace();
    options.texts[options.correct] = answer;
    // The answer starts the placed list, so no distractor may read like it.
    QStringList placed{answer};
    for (qint16 j = 0; j < 4; ++j) {
        if (j == options.correct) continue;
        // Each distractor joins placed, so later slots avoid earlier ones too; slot j draws from
        // the j-th band other than the word's own.
        options.texts[j] = pickListDistractor(w, j, placed);
        placed << options.texts[j];
    }
    return options;
}

WordOptions drawWordOptions(qint16 w) {
    WordOptions options;
    options.correct = drawPlace();
    options.words[options.correct] = w;
    // Same steps as drawQuestionOptions, with words compared by wordsAlike rather than by text.
    QList<qint16> placed{w};
    for (qint16 j = 0; j < 4; ++j) {
        if (j == options.correct) continue;
        qint16 word = Module1::PickDistractorWord(w, j);
        // Redrawn as pickListDistractor redraws, for the same reason.
        for (int i = 0; i < kMaxRedraws && clashes(word, placed); ++i)
            word = Module1::RedrawDistractorWord(w, j);
        options.words[j] = word;
        placed << word;
    }
    return options;
}

QuestionOptions drawStoredChoices(qint16 w) {
    // strChoices holds colon-separated choices with the right one first; "a:b:c:d" with correct 2
    // gives b, c, a, d. value() gives an empty string for missing pieces, so fewer than four
    // stored choices leave options empty.
    const QStringList stored = Module1::strChoices(w).split(QLatin1Char(':'));
    QuestionOptions options;
    options.correct = drawPlace();
    int wrong = 1;
    for (int i = 0; i < 4; ++i)
        options.texts[i] = i == options.correct ? stored.value(0) : stored.value(wrong++);
    return options;
}

QString rightChoice(qint16 w) {
    // section(':', 0, 0) is the text before the first colon, or the whole string when there is
    // none.
    return Module1::strChoices(w).section(QLatin1Char(':'), 0, 0);
}

}  // namespace vocabulary
