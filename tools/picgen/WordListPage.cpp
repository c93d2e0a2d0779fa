// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordListPage.h"

#include <QPainter>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "FittedText.h"
#include "Ink.h"
#include "Ornaments.h"
#include "vocabulary/WordData.h"
#include "wordlists/ListPageName.h"
#include "wordlists/ListRanges.h"

namespace picgen {
namespace {

constexpr int kBandHeight = 26;
constexpr int kHeaderHeight = 16;
// Room for a heading of two lines, as "Verbal noun" takes over its narrow column.
constexpr int kTallHeaderHeight = 27;
constexpr int kCellPad = 3;
// The smallest sizes at which each kind of text on a page reads at scale 1.
constexpr int kNoteHeight = 13;
constexpr int kEnglishFloor = 9, kMeaningFloor = 9, kExampleFloor = 14, kWordFloor = 14,
              kNamesFloor = 12;

struct Columns {
    int english, arabic, meaning, signs, word, count;  // widths, left to right
};

// A list of names with their counts runs on over the middle of its row
// rather than take a column each.
bool namesRow(const vocabulary::ArabicRow& row) {
    return !row.formCounts.isEmpty();
}

// Lines break only between names: a name's words and its count are held
// together by no-break spaces.
QString namesWithCounts(const vocabulary::ArabicRow& row) {
    const QChar together(0x00A0);
    QStringList named;
    for (int f = 0; f < int(row.forms.size()); ++f)
        named << QString(row.forms[f]).replace(QLatin1Char(' '), together) + together +
                     QString::number(row.formCounts[f]);
    return named.join(QStringLiteral("\u060C "));
}

// Names whose counts add up to more than their word's count say why, for
// the reader who adds them up.
QString countNote(const vocabulary::ArabicRow& row, int count) {
    int sum = 0;
    for (int c : row.formCounts) sum += c;
    if (sum <= count) return {};
    return QStringLiteral(
               "Each name\u2019s own count in the Qur\u2019an: %1 in all, so at least the %2 at "
               "the right")
        .arg(sum)
        .arg(count);
}

int mostForms(const wordlists::ListRange& list, const std::vector<vocabulary::ArabicRow>& rows) {
    int most = 1;
    for (int n = list.firstWord; n <= list.lastWord; ++n)
        if (!namesRow(rows[std::size_t(n - 1)]))
            most = std::max(most, int(rows[std::size_t(n - 1)].forms.size()));
    return most;
}

Columns columnsFor(int width, int forms) {
    Columns c{};
    c.signs = 40;
    c.count = 38;
    c.word = std::min(96 + 30 * (forms - 1), 186);
    const int rest = width - c.signs - c.count - c.word;
    // Verb pages leave their long examples more room.
    c.english = rest * (forms > 2 ? 38 : 37) / 100;
    c.meaning = rest * (forms > 2 ? 22 : 23) / 100;
    c.arabic = rest - c.english - c.meaning;
    return c;
}

// Row heights sharing the body; rows of long name lists get more, the first
// rows take the odd pixels.
std::vector<int> rowHeights(int body, const std::vector<int>& weights) {
    int total = 0;
    for (int w : weights) total += w;
    std::vector<int> heights;
    int given = 0;
    for (int w : weights) {
        heights.push_back(body * w / total);
        given += heights.back();
    }
    for (std::size_t i = 0; given < body; ++i, ++given) ++heights[i % heights.size()];
    return heights;
}

QString englishExample(const vocabulary::ArabicRow& row, const QString& example, bool references) {
    if (example.trimmed().isEmpty()) return {};
    // The instructions teach the reader that "::" marks an example from
    // outside the Qur'an.
    QString text =
        row.quotesBeyondQuran() ? QStringLiteral(":: ") + example.trimmed() : example.trimmed();
    if (references && row.fromQuran()) text += QStringLiteral(" (%1)").arg(row.ref);
    return text;
}

// The heading band starts the theme with a capital.
QString headingTheme(int list) {
    QString theme = wordlists::listTheme(list);
    theme[0] = theme[0].toUpper();
    return theme;
}

void requireLegible(int px, int floor, int list, const char* what) {
    if (px < floor)
        throw std::runtime_error("list " + std::to_string(list) + ": " + what + " drawn at " +
                                 std::to_string(px) + " px, below " + std::to_string(floor));
}

// The least height in [1, most] at which `fits` holds, or most + 1.
template <typename Fits>
int leastHeight(int most, const Fits& fits) {
    int low = 1, high = most + 1;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (fits(mid))
            high = mid;
        else
            low = mid + 1;
    }
    return low;
}

// A row whose share of the body is too low for its texts at their floors
// takes pixels, one at a time, from the row that can best spare them.
void shareForLegibility(std::vector<int>& heights, const std::vector<int>& least, int list,
                        int firstWord) {
    for (std::size_t i = 0; i < heights.size(); ++i) {
        while (heights[i] < least[i]) {
            std::size_t donor = i;
            for (std::size_t j = 0; j < heights.size(); ++j)
                if (heights[j] - least[j] > (donor == i ? 0 : heights[donor] - least[donor]))
                    donor = j;
            if (donor == i)
                throw std::runtime_error("list " + std::to_string(list) + ": word " +
                                         std::to_string(firstWord + int(i)) +
                                         " cannot be drawn at a legible size");
            --heights[donor];
            ++heights[i];
        }
    }
}

}  // namespace

PageEdition currentEdition(const Fonts& fonts) {
    return {QStringLiteral("Word List"), fonts.sans,
            QColor(255, 253, 240),       QColor(1, 163, 60),
            QColor(178, 253, 4),         QColor(214, 236, 200),
            QColor(0, 90, 30),           QColor(243, 248, 232),
            QColor(120, 165, 120),       true};
}

PageEdition firstEdition(const Fonts& fonts) {
    return {QStringLiteral("Lesson"), fonts.serif,
            QColor(255, 255, 255),    QColor(40, 70, 120),
            QColor(255, 255, 255),    QColor(222, 226, 236),
            QColor(20, 30, 80),       QColor(255, 255, 255),
            QColor(150, 150, 150),    false};
}

QImage wordListPage(int number, QSize size, const std::vector<vocabulary::ArabicRow>& rows,
                    const Fonts& fonts, const PageEdition& edition, int scale) {
    const wordlists::ListRange list = wordlists::listRange(number);
    const int forms = mostForms(list, rows);
    const Columns cols = columnsFor(size.width(), forms);
    // Only verbs have four forms: past, present, imperative and verbal noun.
    // The verbal noun, a verb's last form, takes the last column of its own,
    // so that a verb without an imperative leaves that column empty.
    const bool verbs = forms == 4;
    const auto slotOf = [&](const vocabulary::ArabicRow& row, int f) {
        return verbs && f == int(row.forms.size()) - 1 ? forms - 1 : f;
    };
    const int headerHeight = verbs ? kTallHeaderHeight : kHeaderHeight;

    QImage page(size * scale, QImage::Format_RGB32);
    page.setDevicePixelRatio(scale);
    page.fill(edition.ground);
    QPainter p(&page);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Heading band: the list and its group on the left, its word numbers at the right.
    p.fillRect(QRect(0, 0, size.width(), kBandHeight), edition.band);
    const QString range = QStringLiteral("%1-%2").arg(list.firstWord).arg(list.lastWord);
    TextStyle bandStyle{edition.latin, 15, true, false, false, Qt::AlignRight, edition.bandText};
    drawFitted(p, QRectF(size.width() - 90, 0, 84, kBandHeight), range, bandStyle);
    bandStyle.align = Qt::AlignLeft;
    drawFitted(
        p, QRectF(8, 0, size.width() - 110, kBandHeight),
        QStringLiteral("%1 %2:  %3").arg(edition.heading).arg(number).arg(headingTheme(number)),
        bandStyle);

    // Column edges, left to right.
    const int widths[] = {cols.english, cols.arabic, cols.meaning,
                          cols.signs,   cols.word,   cols.count};
    int edges[7] = {0};
    for (int i = 0; i < 6; ++i) edges[i + 1] = edges[i] + widths[i];
    edges[6] = size.width();
    const auto cell = [&](int column, int top, int height) {
        return QRectF(edges[column] + kCellPad, top + 1,
                      edges[column + 1] - edges[column] - 2 * kCellPad, height - 2);
    };

    const int tableTop = kBandHeight;
    p.fillRect(QRect(0, tableTop, size.width(), headerHeight), edition.header);
    const char* const headings[] = {"Example (English)",
                                    "Example (Arabic)",
                                    "Meaning",
                                    "Signs",
                                    forms > 1 ? "Word and its forms" : "Word",
                                    "Count"};
    const TextStyle headingStyle{edition.latin,     10, true, false, false, Qt::AlignHCenter,
                                 edition.headerText};
    const qreal sub = qreal(cols.word) / forms;
    for (int i = 0; i < 6; ++i) {
        QRectF box = cell(i, tableTop, headerHeight);
        if (i == 4 && verbs) {
            box.setLeft(edges[4] + sub + kCellPad);
            drawFitted(p, QRectF(edges[4] + kCellPad, box.top(), sub - 2 * kCellPad, box.height()),
                       QStringLiteral("Verbal noun"), headingStyle);
        }
        drawFitted(p, box, QString::fromLatin1(headings[i]), headingStyle);
    }

    const int wordsOnPage = list.lastWord - list.firstWord + 1;
    const int bodyTop = tableTop + headerHeight;
    std::vector<int> weights;
    for (int i = 0; i < wordsOnPage; ++i) {
        const vocabulary::ArabicRow& row = rows[std::size_t(list.firstWord + i - 1)];
        weights.push_back(namesRow(row) ? 5 + int(row.forms.size()) / 3 : 5);
    }
    const int body = size.height() - 1 - bodyTop;
    std::vector<int> heights = rowHeights(body, weights);

    const TextStyle englishStyle{edition.latin,     11, false, false, false, Qt::AlignLeft,
                                 QColor(30, 30, 30)};
    const TextStyle meaningStyle{edition.latin,    12, true, false, false, Qt::AlignLeft,
                                 QColor(128, 0, 0)};
    const TextStyle noteStyle{edition.latin,     10, false, true, false, Qt::AlignHCenter,
                              QColor(60, 60, 60)};
    const auto noteOf = [&](int i) {
        const int word = list.firstWord + i;
        const vocabulary::ArabicRow& row = rows[std::size_t(word - 1)];
        return namesRow(row) ? countNote(row, vocabulary::builtInWord(word).count) : QString();
    };
    const auto rowFits = [&](int i, int h) {
        const int word = list.firstWord + i;
        const vocabulary::ArabicRow& row = rows[std::size_t(word - 1)];
        const vocabulary::WordRow& data = vocabulary::builtInWord(word);
        const auto inner = [&](int from, int to) {
            return QSizeF(edges[to] - edges[from] - 2 * kCellPad, h - 2);
        };
        if (!fitsAt(inner(0, 1),
                    englishExample(row, QString::fromUtf8(data.example), edition.references),
                    englishStyle, kEnglishFloor))
            return false;
        if (!row.isHint() && scriptFitSize(inner(1, 2), forQuranFont(row.clue), fonts.quran,
                                           kExampleFloor, 3, row.taught) < kExampleFloor)
            return false;
        if (namesRow(row)) {
            QSizeF names = inner(1, 5);
            if (!noteOf(i).isEmpty()) {
                names.rheight() -= kNoteHeight;
                if (!fitsAt(QSizeF(names.width(), kNoteHeight), noteOf(i), noteStyle,
                            kEnglishFloor))
                    return false;
            }
            return scriptFitSize(names, namesWithCounts(row), fonts.arabic, kNamesFloor, 3) >=
                   kNamesFloor;
        }
        if (!fitsAt(inner(2, 3), QString::fromUtf8(data.meaning), meaningStyle, kMeaningFloor))
            return false;
        for (const QString& form : row.forms)
            if (scriptFitSize(QSizeF(sub - 4, h - 2), roomForMadda(form), fonts.arabic, kWordFloor,
                              1) < kWordFloor)
                return false;
        return true;
    };
    std::vector<int> least;
    for (int i = 0; i < wordsOnPage; ++i)
        least.push_back(leastHeight(body, [&](int h) { return rowFits(i, h); }));
    shareForLegibility(heights, least, number, list.firstWord);

    std::vector<int> tops;
    for (int i = 0, top = bodyTop; i < wordsOnPage; top += heights[std::size_t(i)], ++i)
        tops.push_back(top);
    const auto rowCell = [&](int column, int i) {
        return cell(column, tops[std::size_t(i)], heights[std::size_t(i)]);
    };

    // The Arabic in the word cell: a form per column read from the right.
    const auto partBox = [&](int f, int i) {
        return QRectF(edges[5] - (f + 1) * sub + 2, tops[std::size_t(i)] + 1, sub - 4,
                      heights[std::size_t(i)] - 2);
    };
    // A list of names spans from the Arabic example to the word column,
    // above its note where it has one.
    const auto namesBox = [&](int i) {
        return QRectF(edges[1] + kCellPad, tops[std::size_t(i)] + 1,
                      edges[5] - edges[1] - 2 * kCellPad,
                      heights[std::size_t(i)] - 2 - (noteOf(i).isEmpty() ? 0 : kNoteHeight));
    };

    // The Arabic words share one size over the page, the largest that fits every row;
    // each example takes the largest size that fits its own cell.
    // Lists of names share a size of their own.
    int wordPx = 26, namesPx = 26;
    for (int i = 0; i < wordsOnPage; ++i) {
        const vocabulary::ArabicRow& row = rows[std::size_t(list.firstWord + i - 1)];
        if (namesRow(row)) {
            namesPx = std::min(namesPx, scriptFitSize(namesBox(i).size(), namesWithCounts(row),
                                                      fonts.arabic, namesPx, 3));
            continue;
        }
        for (int f = 0; f < int(row.forms.size()); ++f)
            wordPx =
                std::min(wordPx, scriptFitSize(partBox(f, i).size(), roomForMadda(row.forms[f]),
                                               fonts.arabic, wordPx, 1));
    }
    requireLegible(wordPx, kWordFloor, number, "Arabic words");
    requireLegible(namesPx, kNamesFloor, number, "names");

    int englishPx = 99, meaningPx = 99, examplePx = 99;
    for (int i = 0; i < wordsOnPage; ++i) {
        const int word = list.firstWord + i;
        const vocabulary::ArabicRow& row = rows[std::size_t(word - 1)];
        const vocabulary::WordRow& data = vocabulary::builtInWord(word);
        if (i % 2)
            p.fillRect(QRect(0, tops[std::size_t(i)], size.width(), heights[std::size_t(i)]),
                       edition.stripe);

        const QString example =
            englishExample(row, QString::fromUtf8(data.example), edition.references);
        englishPx = std::min(englishPx, drawFitted(p, rowCell(0, i), example, englishStyle));
        if (!row.isHint()) {
            const QString clue = forQuranFont(row.clue);
            const int px =
                scriptFitSize(rowCell(1, i).size(), clue, fonts.quran, 20, 3, row.taught);
            drawScript(p, rowCell(1, i), clue, fonts.quran, px, QColor(0, 60, 20), 3, row.taught,
                       kGoldOnPaper);
            examplePx = std::min(examplePx, px);
        }
        if (namesRow(row)) {
            const QRectF names = namesBox(i);
            drawScript(p, names, namesWithCounts(row), fonts.arabic, namesPx, QColor(0, 0, 0), 3);
            if (!noteOf(i).isEmpty())
                englishPx = std::min(
                    englishPx,
                    drawFitted(p, QRectF(names.left(), names.bottom(), names.width(), kNoteHeight),
                               noteOf(i), noteStyle));
        } else {
            meaningPx = std::min(
                meaningPx,
                drawFitted(p, rowCell(2, i), QString::fromUtf8(data.meaning), meaningStyle));
            drawFitted(
                p, rowCell(3, i), row.signs,
                {edition.latin, 11, false, true, false, Qt::AlignHCenter, QColor(0, 0, 128)});
            for (int f = 0; f < int(row.forms.size()); ++f)
                drawScript(p, partBox(slotOf(row, f), i), roomForMadda(row.forms[f]), fonts.arabic,
                           wordPx, QColor(0, 0, 0), 1);
        }
        drawFitted(p, rowCell(5, i), QString::number(data.count),
                   {edition.latin, 12, true, false, false, Qt::AlignRight, QColor(0, 0, 0)});
    }
    requireLegible(englishPx, kEnglishFloor, number, "English examples");
    requireLegible(meaningPx, kMeaningFloor, number, "meanings");
    requireLegible(examplePx, kExampleFloor, number, "Arabic examples");

    // Grid over the cells. A line of one pixel covers the pixels right of and
    // below its coordinates; a wider one, at a larger scale, must as well.
    p.setRenderHint(QPainter::Antialiasing, false);
    if (scale > 1) p.translate(0.5, 0.5);
    p.setPen(edition.grid);
    for (int y : tops) p.drawLine(0, y, size.width() - 1, y);
    // Column lines stop short of the middle of a row of names; the dotted
    // lines between a word's forms leave its heading whole.
    const auto columnLine = [&](int x, bool solid) {
        p.setPen(solid ? QPen(edition.grid) : QPen(edition.grid, 1, Qt::DotLine));
        if (solid) p.drawLine(x, tableTop, x, bodyTop);
        for (int i = 0; i < wordsOnPage; ++i) {
            const int top = tops[std::size_t(i)];
            const bool across =
                x > edges[1] && x < edges[5] && namesRow(rows[std::size_t(list.firstWord + i - 1)]);
            if (!across) p.drawLine(x, top, x, top + heights[std::size_t(i)]);
        }
    };
    for (int i = 1; i < 6; ++i) columnLine(edges[i], true);
    for (int f = 1; f < forms; ++f) columnLine(edges[5] - int(f * sub), verbs && f == forms - 1);
    p.setPen(edition.headerText);
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    p.end();
    return page;
}

}  // namespace picgen
