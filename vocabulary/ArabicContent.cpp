// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocabulary/ArabicContent.h"

#include <QFile>
#include <algorithm>
#include <stdexcept>

#include "vocabulary/WordData.h"

namespace vocabulary {
namespace {

[[noreturn]] void fail(const QString& path, int line, const QString& what) {
    throw std::runtime_error(
        QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(what).toStdString());
}

// Punctuation that may follow a marked word, outside its braces.
bool trailingMark(QChar c) {
    // U+060C is the Arabic comma and U+061F the Arabic question mark; the ASCII comma is accepted
    // too.
    return c == QChar(0x060C) || c == QChar(0x061F) || c == QLatin1Char(',');
}

// Strips the braces from a clue, noting what they marked; an empty string in
// `error` means the marking is sound.
QString unmark(const QString& marked, QList<TextSpan>& spans, QString& error) {
    // open is the index in plain where the current marked word starts, or -1 outside braces, so
    // spans are measured in the unbraced text. Example: "ab {cd}، x" gives plain "ab cd، x" and
    // one span {3, 2}.
    QString plain;
    int open = -1;
    for (int i = 0; i < marked.size(); ++i) {
        const QChar c = marked[i];
        if (c == QLatin1Char('{')) {
            // The comma operator sets error and returns an empty string; spans appended before the
            // error stay in the list.
            if (open >= 0) return error = "a brace opens inside a marked word", QString();
            // A mark may start only a whole word: at the very beginning or right after a space.
            if (!plain.isEmpty() && !plain.endsWith(QLatin1Char(' ')))
                return error = "a brace opens inside a word", QString();
            open = int(plain.size());
        } else if (c == QLatin1Char('}')) {
            if (open < 0) return error = "a brace closes what none opened", QString();
            // Empty braces, or a marked word that ends in a space, are refused.
            if (int(plain.size()) == open || plain.endsWith(QLatin1Char(' ')))
                return error = "braces mark no word", QString();
            // After the closing brace only trailing punctuation may come before a space or the
            // end, so the span covers the whole word.
            int next = i + 1;
            while (next < marked.size() && trailingMark(marked[next])) ++next;
            if (next < marked.size() && marked[next] != QLatin1Char(' '))
                return error = "a brace closes inside a word", QString();
            spans.append({open, int(plain.size()) - open});
            open = -1;
        } else {
            plain += c;
        }
    }
    // An unclosed brace still returns the plain text with error set; the caller checks error
    // before using the result.
    if (open >= 0) error = "a brace is never closed";
    return plain;
}

// Counts and verses are written in ASCII digits; toInt() reads no others.
bool allDigits(QStringView digits) {
    // An empty view counts as not all digits, so "()" or a bare ":" fails.
    return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

// "chapter:verse", each of one to three digits.
bool isVerseRef(const QString& ref) {
    // Only the first colon splits: "2:255" passes, "2:25:5" fails because the verse part holds a
    // colon, ":5" fails on an empty chapter.
    const qsizetype colon = ref.indexOf(QLatin1Char(':'));
    if (colon < 0) return false;
    const QStringView chapter = QStringView(ref).left(colon);
    const QStringView verse = QStringView(ref).mid(colon + 1);
    return chapter.size() <= 3 && verse.size() <= 3 && allDigits(chapter) && allDigits(verse);
}

// A form followed by blanks and its count in brackets, "name (12)": splits
// off the count. Matched by hand: a regular expression here brought its whole
// engine into memory for the rest of the run.
bool splitCount(QString& form, int& count) {
    // Example: "name (12)" has open 5 after a blank, digits "12", end steps back over the blank to
    // 4, so count is 12 and form becomes "name". "(12)" alone fails as open is 0, and "  (3)"
    // fails as end reaches 0; on failure form and count stay untouched.
    if (!form.endsWith(QLatin1Char(')'))) return false;
    const qsizetype open = form.lastIndexOf(QLatin1Char('('));
    if (open < 1 || !form[open - 1].isSpace()) return false;
    const QStringView digits = QStringView(form).mid(open + 1, form.size() - open - 2);
    if (!allDigits(digits)) return false;
    qsizetype end = open;
    while (end > 0 && form[end - 1].isSpace()) --end;
    if (end == 0) return false;
    count = digits.toInt();
    form.truncate(end);
    return true;
}

}  // namespace

QStringList ArabicRow::clueParts() const {
    // split keeps empty pieces, so a clue without the joint is one part and a clue beginning with
    // it has an empty first part.
    return clue.split(clueJoint());
}

std::vector<ArabicRow> readArabicContent(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fail(path, 0, "cannot open the Arabic content file");
    // Lines are split on '\n' alone; the '\r' of CRLF endings is chopped per line below, and the
    // empty piece after a final newline is skipped as blank.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    static const QStringList kSources = {"quran", "prayer", "saying", "examples", "hint"};

    std::vector<ArabicRow> rows;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        // Only a '#' in the very first character makes a comment; one after leading blanks goes on
        // to the column check.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        // Exactly seven tab-separated columns: number, forms, readings, signs, sources, ref, clue.
        const QStringList cols = line.split(QLatin1Char('\t'));
        if (cols.size() != 7)
            fail(path, i + 1, QStringLiteral("expected 7 columns, found %1").arg(cols.size()));
        ArabicRow row;
        bool ok = false;
        row.number = cols[0].trimmed().toInt(&ok);
        // Numbers must run 1, 2, 3 with no gap or repeat, which is what lets row index n-1 stand
        // for word n.
        if (!ok || row.number != static_cast<int>(rows.size()) + 1)
            fail(path, i + 1, QStringLiteral("word number %1 out of order").arg(cols[0]));
        for (const QString& field : cols[1].split(QStringLiteral(" | "))) {
            QString form = field.trimmed();
            int count = 0;
            if (splitCount(form, count)) row.formCounts << count;
            // A field of only blanks, or one that is nothing but its bracketed count, is refused
            // here.
            if (form.isEmpty()) fail(path, i + 1, "empty word form");
            row.forms << form;
        }
        // Counts are all or none: formCounts is either empty or one per form.
        if (!row.formCounts.isEmpty() && row.formCounts.size() != row.forms.size())
            fail(path, i + 1, "a count for some names but not for all");
        QList<int> readingCounts;
        for (const QString& field : cols[2].split(QStringLiteral(" | "))) {
            QString reading = field.trimmed();
            int count = 0;
            if (splitCount(reading, count)) readingCounts << count;
            if (reading.isEmpty()) fail(path, i + 1, "empty reading");
            row.readings << reading;
        }
        // Readings must match the forms one to one, with the same counts in the same order; with
        // no counts both lists are empty and compare equal.
        if (row.readings.size() != row.forms.size() || readingCounts != row.formCounts)
            fail(path, i + 1, "the reading has other forms or counts than the word");
        // A lone "-" in this column, as in the ref column, means none.
        row.signs = cols[3].trimmed() == QLatin1String("-") ? QString() : cols[3].trimmed();
        // Sources are joined by '+', as in "quran+saying"; an empty column gives one empty source,
        // which the check below refuses.
        row.sources = cols[4].trimmed().split(QLatin1Char('+'));
        for (const QString& source : row.sources)
            if (!kSources.contains(source)) fail(path, i + 1, "unknown source " + source);
        row.ref = cols[5].trimmed() == QLatin1String("-") ? QString() : cols[5].trimmed();
        QString error;
        // taught receives each marked word's start and length in the unbraced clue.
        row.clue = unmark(cols[6].trimmed(), row.taught, error);
        if (!error.isEmpty()) fail(path, i + 1, error);
        if (row.clue.isEmpty()) fail(path, i + 1, "empty clue");
        // A joined clue needs as many sources as parts, and a hint can only stand alone.
        if (row.sources.size() > 1) {
            if (row.sources.size() != row.clueParts().size())
                fail(path, i + 1, "one source for each text the clue joins");
            if (row.sources.contains(QLatin1String("hint")))
                fail(path, i + 1, "a hint joins no other text");
        }
        // Both ways: a quran source needs a chapter:verse ref, and a ref of that shape is refused
        // without one; other refs pass for other sources.
        if (row.fromQuran() != isVerseRef(row.ref))
            fail(path, i + 1, "a quotation of the Qur'an needs chapter:verse, and only it");
        // Likewise a hint row has no marked span, and every other row at least one.
        if (row.isHint() != row.taught.isEmpty())
            fail(path, i + 1, "an Arabic clue marks its word in braces, and a hint nothing");
        rows.push_back(row);
    }
    // The count is checked only after the last line, so the error names the file's last line
    // number.
    if (rows.size() != static_cast<std::size_t>(kWordCount))
        fail(path, static_cast<int>(lines.size()),
             QStringLiteral("%1 rows instead of %2").arg(rows.size()).arg(kWordCount));
    return rows;
}

}  // namespace vocabulary
