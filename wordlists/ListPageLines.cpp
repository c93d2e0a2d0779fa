// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordlists/ListPageLines.h"

#include <QHash>

#include "vocabulary/ArabicText.h"
#include "vocabulary/WordData.h"
#include "wordlists/ListRanges.h"

namespace wordlists {
namespace {

// The page's sign abbreviations, in words.
QString signsInWords(const QString& signs) {
    // Built once, on the first call; an abbreviation missing from this table is spoken as written,
    // because value() returns the sign itself as the default.
    static const QHash<QString, QString> words{{QStringLiteral("mg"), QStringLiteral("masculine")},
                                               {QStringLiteral("fg"), QStringLiteral("feminine")},
                                               {QStringLiteral("sg"), QStringLiteral("singular")},
                                               {QStringLiteral("pl"), QStringLiteral("plural")}};
    QStringList spoken;
    // SkipEmptyParts drops the gaps left by doubled spaces, so "mg  pl" becomes "masculine
    // plural".
    for (const QString& sign : signs.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        spoken << words.value(sign, sign);
    return spoken.join(QLatin1Char(' '));
}

// The word as an English voice reads it; a list of names reads each name
// with its own count.
QString wordOf(const vocabulary::ArabicRow& row) {
    // A row without per-form counts is read as one word.
    if (row.formCounts.isEmpty()) return vocabulary::wordReading(row.number);
    QStringList named;
    // Each reading is paired with the form count at the same index, giving parts such as "name 25"
    // joined by commas.
    for (int f = 0; f < int(row.readings.size()); ++f)
        named << QStringLiteral("%1 %2").arg(row.readings[f]).arg(row.formCounts[f]);
    return named.join(QStringLiteral(", "));
}

}  // namespace

QStringList listPageLines(int n) {
    // listRange throws std::out_of_range for n outside 1 to 15 before any line is built.
    const ListRange range = listRange(n);
    QStringList lines;
    for (int w = range.firstWord; w <= range.lastWord; ++w) {
        const vocabulary::ArabicRow& row = vocabulary::arabicRow(w);
        const vocabulary::WordRow& word = vocabulary::builtInWord(w);
        // The word and its meaning always come first; signs, count and example follow only when
        // the row has them.
        QStringList parts{wordOf(row), QString::fromUtf8(word.meaning)};
        if (!row.signs.isEmpty()) parts << signsInWords(row.signs);
        // Parts of words, whose count is 0, get no "times" part.
        if (word.count > 0) parts << QStringLiteral("%1 times").arg(word.count);
        // An example whose first character ends the string adds no part.
        if (*word.example) parts << QStringLiteral("Example: ") + QString::fromUtf8(word.example);
        lines << parts.join(QStringLiteral("; "));
    }
    return lines;
}

}  // namespace wordlists
