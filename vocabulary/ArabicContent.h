#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace vocabulary {

// One row of vocabulary/arabic.tsv.
struct ArabicRow {
    int number = 0;
    QStringList forms;  // the word, or a verb's related forms, in reading order
    QString signs;      // "mg sg" and the like; empty where none applies
    QString source;     // quran, prayer, saying or hint
    QString ref;        // chapter:verse for a quotation of the Qur'an, else empty
    QString clue;       // the Arabic phrase, or the English hint
    bool fromQuran() const { return source == QLatin1String("quran"); }
    bool isHint() const { return source == QLatin1String("hint"); }
};

// Reads the 123 rows in word-number order; throws std::runtime_error with the
// line number on anything malformed, so a bad file is never drawn or shown.
std::vector<ArabicRow> readArabicContent(const QString& path);

}  // namespace vocabulary
