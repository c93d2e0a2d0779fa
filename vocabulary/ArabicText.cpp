// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocabulary/ArabicText.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "vocabulary/WordData.h"

// Q_INIT_RESOURCE must stand outside any namespace.
static void initVocabularyResource() {
    // Registers the compiled-in vocabulary resource so that the ":/vocabulary/arabic.tsv" path
    // below can be opened.
    Q_INIT_RESOURCE(vocabulary);
}

namespace vocabulary {
namespace {

const std::vector<ArabicRow>& rows() {
    // A function-local static is built once on first call and its construction is thread-safe; if
    // reading throws, the next call tries again.
    static const std::vector<ArabicRow> content = [] {
        initVocabularyResource();
        return readArabicContent(QStringLiteral(":/vocabulary/arabic.tsv"));
    }();
    return content;
}

}  // namespace

const ArabicRow& arabicRow(int n) {
    if (n < 1 || n > kWordCount)
        throw std::out_of_range("word number " + std::to_string(n) + " outside 1.." +
                                std::to_string(kWordCount));
    // Row n-1 is word n because readArabicContent refuses numbers out of order.
    return rows()[static_cast<std::size_t>(n - 1)];
}

QString arabicWord(int n) {
    return arabicRow(n).forms.join(QStringLiteral("\u060C "));
}

QString wordReading(int n) {
    return arabicRow(n).readings.join(QStringLiteral(", "));
}

QString cluePhrase(int n) {
    return arabicRow(n).clue;
}

QString clueReading(int n) {
    const ArabicRow& row = arabicRow(n);
    if (row.isHint()) return row.clue;
    // Only a clue whose sole source is quran is read as a verse; "quran+saying" is read as an
    // Arabic phrase.
    return row.sources == QStringList{QStringLiteral("quran")}
               ? QStringLiteral("A verse of the Quran with the word")
               : QStringLiteral("An Arabic phrase with the word");
}

}  // namespace vocabulary
