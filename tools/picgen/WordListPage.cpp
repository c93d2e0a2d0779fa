#include "WordListPage.h"

#include <QPainter>
#include <algorithm>
#include <cstdio>

#include "FittedText.h"
#include "vocabulary/WordData.h"

namespace picgen {
namespace {

constexpr int kBandHeight = 26;
constexpr int kHeaderHeight = 16;
constexpr int kCellPad = 3;

struct Columns {
    int english, arabic, meaning, signs, word, count;  // widths, left to right
};

int mostForms(int first, int last, const std::vector<ArabicRow>& rows) {
    int most = 1;
    for (int n = first; n <= last; ++n)
        most = std::max(most, int(rows[std::size_t(n - 1)].forms.size()));
    return most;
}

Columns columnsFor(int width, int forms) {
    Columns c{};
    c.signs = 34;
    c.count = 38;
    c.word = std::min(96 + 42 * (forms - 1), 222);
    const int rest = width - c.signs - c.count - c.word;
    c.english = rest * 37 / 100;
    c.meaning = rest * 23 / 100;
    c.arabic = rest - c.english - c.meaning;
    return c;
}

QString englishExample(const ArabicRow& row, const QString& example, bool references) {
    if (example.trimmed().isEmpty()) return {};
    // The instructions teach the reader that "::" marks an example from
    // outside the Qur'an.
    QString text = row.fromQuran() ? example.trimmed() : QStringLiteral(":: ") + example.trimmed();
    if (references && row.fromQuran()) text += QStringLiteral(" (%1)").arg(row.ref);
    return text;
}

// Tracks text that had to shrink too far to read comfortably.
struct SizeCheck {
    int list;
    void operator()(int px, int comfortable, int word, const char* column) const {
        if (px < comfortable)
            std::fprintf(stderr, "warning: list %d, word %d: %s drawn at %d px\n", list, word,
                         column, px);
    }
};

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

QImage wordListPage(int number, QSize size, const std::vector<ArabicRow>& rows, const Fonts& fonts,
                    const PageEdition& edition) {
    const WordList& list = wordLists()[std::size_t(number - 1)];
    const int forms = mostForms(list.first, list.last, rows);
    const Columns cols = columnsFor(size.width(), forms);
    const SizeCheck check{number};

    QImage page(size, QImage::Format_RGB32);
    page.fill(edition.ground);
    QPainter p(&page);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Heading band: the list and its group on the left, its word numbers at the right.
    p.fillRect(QRect(0, 0, size.width(), kBandHeight), edition.band);
    const QString range = QStringLiteral("%1-%2").arg(list.first).arg(list.last);
    TextStyle bandStyle{edition.latin, 15, true, false, false, Qt::AlignRight, edition.bandText};
    drawFitted(p, QRectF(size.width() - 90, 0, 84, kBandHeight), range, bandStyle);
    bandStyle.align = Qt::AlignLeft;
    drawFitted(p, QRectF(8, 0, size.width() - 110, kBandHeight),
               QStringLiteral("%1 %2:  %3")
                   .arg(edition.heading)
                   .arg(number)
                   .arg(QString::fromUtf8(list.theme)),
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
    p.fillRect(QRect(0, tableTop, size.width(), kHeaderHeight), edition.header);
    const char* const headings[] = {"Example (English)",
                                    "Example (Arabic)",
                                    "Meaning",
                                    "Signs",
                                    forms > 1 ? "Word and its forms" : "Word",
                                    "Count"};
    for (int i = 0; i < 6; ++i)
        drawFitted(p, cell(i, tableTop, kHeaderHeight), QString::fromLatin1(headings[i]),
                   {edition.latin, 10, true, false, false, Qt::AlignHCenter, edition.headerText});

    // Rows share the height left below the header; the first rows take the odd pixels.
    const int wordsOnPage = list.last - list.first + 1;
    const int bodyTop = tableTop + kHeaderHeight;
    const int body = size.height() - 1 - bodyTop;
    std::vector<int> rowTops, rowHeights;
    for (int i = 0, top = bodyTop; i < wordsOnPage; ++i) {
        rowTops.push_back(top);
        rowHeights.push_back(body / wordsOnPage + (i < body % wordsOnPage ? 1 : 0));
        top += rowHeights.back();
    }
    const qreal sub = qreal(cols.word) / forms;
    const auto formBox = [&](int f, int i) {
        return QRectF(edges[5] - (f + 1) * sub + 2, rowTops[std::size_t(i)] + 1, sub - 4,
                      rowHeights[std::size_t(i)] - 2);
    };

    // Arabic of one kind shares one size over the page, the largest that fits every row.
    int examplePx = 20, wordPx = 26;
    for (int i = 0; i < wordsOnPage; ++i) {
        const ArabicRow& row = rows[std::size_t(list.first + i - 1)];
        if (!row.isHint())
            examplePx = std::min(
                examplePx,
                scriptFitSize(cell(1, rowTops[std::size_t(i)], rowHeights[std::size_t(i)]).size(),
                              row.clue, fonts.quran, examplePx, 2));
        for (int f = 0; f < int(row.forms.size()); ++f)
            wordPx = std::min(
                wordPx, scriptFitSize(formBox(f, i).size(), row.forms[f], fonts.arabic, wordPx, 1));
    }
    check(examplePx, 12, list.first, "Arabic examples");
    check(wordPx, 14, list.first, "Arabic words");

    for (int i = 0; i < wordsOnPage; ++i) {
        const int top = rowTops[std::size_t(i)], height = rowHeights[std::size_t(i)];
        const int word = list.first + i;
        const ArabicRow& row = rows[std::size_t(word - 1)];
        const vocabulary::WordRow& data = vocabulary::builtInWord(word);
        if (i % 2) p.fillRect(QRect(0, top, size.width(), height), edition.stripe);

        const QString example =
            englishExample(row, QString::fromUtf8(data.example), edition.references);
        check(
            drawFitted(p, cell(0, top, height), example,
                       {edition.latin, 11, false, false, false, Qt::AlignLeft, QColor(30, 30, 30)}),
            8, word, "English example");
        if (!row.isHint())
            drawScript(p, cell(1, top, height), row.clue, fonts.quran, examplePx, QColor(0, 60, 20),
                       2);
        check(drawFitted(p, cell(2, top, height), QString::fromUtf8(data.meaning),
                         {edition.latin, 12, true, false, false, Qt::AlignLeft, QColor(128, 0, 0)}),
              9, word, "meaning");
        drawFitted(p, cell(3, top, height), row.signs,
                   {edition.latin, 11, false, true, false, Qt::AlignHCenter, QColor(0, 0, 128)});
        // A verb's forms stand in columns of their own, read from the right.
        for (int f = 0; f < int(row.forms.size()); ++f)
            drawScript(p, formBox(f, i), row.forms[f], fonts.arabic, wordPx, QColor(0, 0, 0), 1);
        drawFitted(p, cell(5, top, height), QString::number(data.count),
                   {edition.latin, 12, true, false, false, Qt::AlignRight, QColor(0, 0, 0)});
    }

    // Grid over the cells.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(edition.grid);
    for (int y : rowTops) p.drawLine(0, y, size.width() - 1, y);
    for (int i = 1; i < 6; ++i) p.drawLine(edges[i], tableTop, edges[i], size.height() - 1);
    p.setPen(QPen(edition.grid, 1, Qt::DotLine));
    for (int f = 1; f < forms; ++f) {
        const int x = edges[5] - int(f * qreal(cols.word) / forms);
        p.drawLine(x, bodyTop, x, size.height() - 1);
    }
    p.setPen(edition.headerText);
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    p.end();
    return page;
}

}  // namespace picgen
