// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocabulary/ArabicText.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "vocabulary/ArabicContent.h"
#include "vocabulary/WordData.h"

// Q_INIT_RESOURCE must stand outside any namespace.
static void initVocabularyResource() {
    Q_INIT_RESOURCE(vocabulary);
}

namespace vocabulary {
namespace {

struct ArabicEntry {
    QString word;
    QString reading;
    QString clue;
};

std::vector<ArabicEntry> readEntries() {
    initVocabularyResource();
    std::vector<ArabicEntry> entries;
    for (const ArabicRow& row : readArabicContent(QStringLiteral(":/vocabulary/arabic.tsv")))
        entries.push_back({row.forms.join(QStringLiteral("\u060C ")),
                           row.readings.join(QStringLiteral(", ")), row.clue});
    return entries;
}

const ArabicEntry& entry(int n) {
    static const std::vector<ArabicEntry> entries = readEntries();
    if (n < 1 || n > kWordCount)
        throw std::out_of_range("word number " + std::to_string(n) + " outside 1.." +
                                std::to_string(kWordCount));
    return entries[static_cast<std::size_t>(n - 1)];
}

}  // namespace

QString arabicWord(int n) {
    return entry(n).word;
}

QString wordReading(int n) {
    return entry(n).reading;
}

QString cluePhrase(int n) {
    return entry(n).clue;
}

}  // namespace vocabulary
