// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace vocabulary {

// Characters of a clue phrase that are the taught word.
struct TextSpan {
    int start = 0;
    int length = 0;
};

// One row of vocabulary/arabic.tsv.
struct ArabicRow {
    int number = 0;
    QStringList forms;       // the word, or a verb's related forms, in reading order
    QList<int> formCounts;   // each form's occurrences where the row lists names; else empty
    QStringList readings;    // each form in Latin letters, as an English voice can say it
    QString signs;           // "mg sg" and the like; empty where none applies
    QStringList sources;     // quran, prayer, saying, examples or hint, one per clue part
    QString ref;             // chapter:verse of the quran part of a clue, else empty
    QString clue;            // the Arabic phrase, or the English hint
    QList<TextSpan> taught;  // where the clue shows the word itself; empty for a hint

    // The texts that " … " joins in the clue; one unless the clue is elided or joined.
    QStringList clueParts() const;
    bool fromQuran() const { return sources.contains(QLatin1String("quran")); }
    // A part that is a prayer or a saying: an example from outside the Qur'an.
    bool quotesBeyondQuran() const {
        return sources.contains(QLatin1String("prayer")) ||
               sources.contains(QLatin1String("saying"));
    }
    bool isHint() const { return sources.first() == QLatin1String("hint"); }
};

// The joint between the texts of a clue.
inline const QString& clueJoint() {
    static const QString joint = QStringLiteral(" \u2026 ");
    return joint;
}

// Reads the 123 rows in word-number order; throws std::runtime_error with the
// line number on anything malformed, so a bad file is never drawn or shown.
std::vector<ArabicRow> readArabicContent(const QString& path);

}  // namespace vocabulary
