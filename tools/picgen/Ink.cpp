// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ink.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "Fonts.h"

namespace picgen {
namespace {

// The text is kept on one unwrapped line. AlignAbsolute keeps right-to-left text anchored at x 0
// as well, so that callers can measure and place each piece from its left edge.
QTextOption lineOption(bool rightToLeft) {
    QTextOption option;
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    return option;
}

// Checks every pixel and uses its alpha alone, reading each row as 32-bit QRgb values, so the
// image must be in a 32-bit format. A picture with no ink gives a null QRect.
QRect inkBounds(const QImage& img) {
    int left = img.width(), right = -1, top = img.height(), bottom = -1;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(line[x]) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Draws the laid-out line with every mark above a letter that the font set
// far over it brought down to a small gap above the ink beneath it, nearest
// marks first so that a stacked mark settles on the one below.
void drawSettled(QPainter& p, const QTextLayout& layout, const QPointF& at, qreal em) {
    // At 20 px, a mark more than 6 px above the ink it rests on is moved down to 2 px above that
    // ink; a mark 6 px away or less stays where it is.
    const qreal farGap = 0.3 * em, gap = 0.1 * em;
    for (QGlyphRun run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QVector<quint32> glyphs = run.glyphIndexes();
        QVector<QPointF> positions = run.positions();
        const QVector<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
        QVector<QRectF> boxes;
        for (int g = 0; g < glyphs.size(); ++g)
            boxes << font.boundingRect(glyphs[g]).translated(positions[g]);
        // Marks take no advance; those above the letters end over the baseline.
        QVector<int> marks;
        // Glyph y grows downward, so a box whose bottom is less than the glyph's y ends above the
        // baseline.
        for (int g = 0; g < glyphs.size(); ++g)
            if (advances[g].x() == 0 && !boxes[g].isEmpty() && boxes[g].bottom() < positions[g].y())
                marks << g;
        // The lowest marks come first, since they are the ones nearest their letters.
        std::sort(marks.begin(), marks.end(),
                  [&](int a, int b) { return boxes[a].bottom() > boxes[b].bottom(); });
        QVector<bool> placed(glyphs.size());
        // Only letters and marks already settled can hold up a mark.
        for (int g = 0; g < glyphs.size(); ++g) placed[g] = !marks.contains(g);
        for (int m : marks) {
            qreal support = 1e9;
            // The support is the highest top among the settled glyphs that overlap the mark
            // horizontally and lie wholly below it.
            for (int g = 0; g < glyphs.size(); ++g)
                if (placed[g] && !boxes[g].isEmpty() && boxes[g].left() < boxes[m].right() &&
                    boxes[g].right() > boxes[m].left() && boxes[g].top() > boxes[m].bottom())
                    support = std::min(support, boxes[g].top());
            const qreal drop = support - gap - boxes[m].bottom();
            // Example at em 20: a mark bottom at -30 over support at -10 is 20 apart, which is
            // more than 6, so it drops by -10 - 2 + 30 = 18 to end at -12.
            if (support < 1e9 && support - boxes[m].bottom() > farGap) {
                positions[m].ry() += drop;
                // The box moves together with the glyph, so a mark stacked above this one measures
                // its gap from the new place.
                boxes[m].translate(0, drop);
            }
            placed[m] = true;
        }
        run.setPositions(positions);
        p.drawGlyphRun(at, run);
    }
}

}  // namespace

// The line width of 1e6 keeps the text on one line, so the result is the full natural advance.
qreal textAdvance(const QString& text, const QFont& font, bool rightToLeft) {
    QTextLayout layout(text, font);
    layout.setTextOption(lineOption(rightToLeft));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    return line.naturalTextWidth();
}

QImage inkLine(const QStringList& pieces, const QFont& font, int gap, bool rightToLeft,
               const QList<QTextLayout::FormatRange>& colours, bool settleMarks) {
    // The layouts are held by pointer so that growing the vector never moves a QTextLayout.
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    qreal total = 0, ascent = 0;
    for (const QString& piece : pieces) {
        // Every piece is checked before anything is drawn, so a missing glyph throws and no image
        // is produced.
        requireGlyphs(piece, font);
        layouts.push_back(std::make_unique<QTextLayout>(piece, font));
        QTextLayout& layout = *layouts.back();
        layout.setTextOption(lineOption(rightToLeft));
        layout.setFormats(colours);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e6);
        layout.endLayout();
        total += line.naturalTextWidth();
        ascent = std::max(ascent, line.ascent());
    }
    // One gap between each pair of neighbouring pieces: 3 pieces with gap 4 add 8.
    total += gap * std::max<qsizetype>(0, pieces.size() - 1);
    // Room on every side for marks and swashes that reach beyond the advance.
    const int em = font.pixelSize();
    // The margin is 2 em on each side: a total of 100.3 at em 20 gives a canvas 101 + 80 = 181
    // pixels wide.
    QImage canvas(int(std::ceil(total)) + 4 * em, int(std::ceil(ascent)) + 4 * em,
                  QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    struct Stretch {
        qreal left, right;
        QColor colour;
    };
    QList<Stretch> stretches;
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Unmarked ink is white, and marked ranges carry their own foreground colour; tinted
        // recolours both afterwards.
        p.setPen(Qt::white);
        // All pieces share one baseline, set 2 em plus the tallest ascent below the top.
        const qreal baseline = 2 * em + ascent;
        // Right-to-left pieces start at the right margin and step leftward, so the first piece
        // ends up rightmost.
        qreal x = rightToLeft ? 2 * em + total : 2 * em;
        for (auto& layout : layouts) {
            const qreal width = layout->lineAt(0).naturalTextWidth();
            if (rightToLeft) x -= width;
            // The x position is rounded to a whole pixel, so every piece starts on the pixel grid.
            const QPointF at(std::round(x), baseline - layout->lineAt(0).ascent());
            if (settleMarks)
                drawSettled(p, *layout, at, em);
            else
                layout->draw(&p, at);
            for (const QTextLayout::FormatRange& range : colours) {
                // In right-to-left text the range's start can lie right of its end, which is why
                // the stretch takes their min and max.
                const qreal from = layout->lineAt(0).cursorToX(range.start);
                const qreal to = layout->lineAt(0).cursorToX(range.start + range.length);
                // Each range in colours is measured against every piece's layout, and each
                // measurement adds a stretch in canvas coordinates.
                stretches.append({at.x() + std::min(from, to), at.x() + std::max(from, to),
                                  range.format.foreground().color()});
            }
            x += rightToLeft ? -gap : width + gap;
        }
    }
    // A marked stretch is underlined as well as coloured, below all the ink
    // of its line, so that it stands out to a reader who cannot tell the
    // colours apart.
    QRect box = inkBounds(canvas);
    if (!box.isNull() && !stretches.isEmpty()) {
        // Rule thickness is em / 14 rounded, with a minimum of 1: em 20 gives 1 and em 28 gives 2.
        const int rule = std::max(1, int(std::lround(em / 14.0)));
        QPainter p(&canvas);
        for (const Stretch& s : stretches)
            p.fillRect(QRect(int(std::lround(s.left)), box.bottom() + 1 + rule,
                             int(std::lround(s.right - s.left)), rule),
                       s.colour);
        p.end();
        // The bounds are measured again so that the crop includes the underlines.
        box = inkBounds(canvas);
    }
    // Text without ink, such as spaces only, gives a null image.
    return box.isNull() ? QImage() : canvas.copy(box);
}

// Lines are centred on the widest one: widths 30 and 50, heights 10 and 12, with spacing 2, give a
// 50x24 image whose first line starts at x 10.
QImage stackLines(const QVector<QImage>& lines, int spacing) {
    int w = 0, h = 0;
    for (const QImage& line : lines) {
        w = std::max(w, line.width());
        h += line.height();
    }
    h += spacing * std::max<qsizetype>(0, lines.size() - 1);
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    int y = 0;
    for (const QImage& line : lines) {
        p.drawImage((w - line.width()) / 2, y, line);
        y += line.height() + spacing;
    }
    return out;
}

QStringList balancedLines(const QStringList& words, int count, const QFont& font) {
    const int n = int(words.size());
    // A count of 1 or less, or a single word, gives one line joined by spaces.
    if (count <= 1 || n <= 1) return {words.join(QLatin1Char(' '))};
    // The count never exceeds the word count, so 2 words asked for 3 lines give 2 lines; any count
    // above 2 is handled as three lines.
    count = std::min(count, n);
    const auto width = [&](int from, int to) {  // words [from, to)
        return textAdvance(words.mid(from, to - from).join(QLatin1Char(' ')), font, false);
    };
    // Few words and at most three lines: trying every split is cheap and exact.
    QStringList best;
    qreal bestWidth = 1e18;
    // The split chosen has the narrowest widest line; the strict comparison keeps the earliest
    // split when two tie.
    for (int a = 1; a < n; ++a) {
        if (count == 2) {
            const qreal w = std::max(width(0, a), width(a, n));
            if (w < bestWidth) {
                bestWidth = w;
                best = {words.mid(0, a).join(' '), words.mid(a).join(' ')};
            }
            continue;
        }
        for (int b = a + 1; b < n; ++b) {
            const qreal w = std::max({width(0, a), width(a, b), width(b, n)});
            if (w < bestWidth) {
                bestWidth = w;
                best = {words.mid(0, a).join(' '), words.mid(a, b - a).join(' '),
                        words.mid(b).join(' ')};
            }
        }
    }
    return best;
}

QList<PhraseLine> phraseLines(const QString& phrase, const QList<vocabulary::TextSpan>& marked,
                              const QColor& markColour, int count, const QFont& font) {
    QList<PhraseLine> lines;
    int offset = 0;
    // Empty parts are skipped, so runs of spaces collapse; the offsets below count one space for
    // each line break.
    for (const QString& text :
         balancedLines(phrase.split(QLatin1Char(' '), Qt::SkipEmptyParts), count, font)) {
        PhraseLine line{text, {}};
        for (const vocabulary::TextSpan& span : marked) {
            // Each span is clipped to this line and shifted to line-relative positions: with a
            // first line "abcde", a span starting at 4 with length 5 becomes (4, 1) on it and (0,
            // 3) on the next line, which starts at 6.
            const int from = std::max(span.start, offset);
            const int to = std::min(span.start + span.length, offset + int(text.size()));
            if (from >= to) continue;
            QTextLayout::FormatRange range;
            range.start = from - offset;
            range.length = to - from;
            range.format.setForeground(markColour);
            line.colours << range;
        }
        lines << line;
        // The +1 is the single space removed at the break.
        offset += int(text.size()) + 1;
    }
    return lines;
}

namespace {

bool isMark(QChar c) {
    // Covers U+064B to U+065F plus U+0670.
    return (c.unicode() >= 0x064B && c.unicode() <= 0x065F) || c.unicode() == 0x0670;
}

// Letters that never join the letter after them.
bool endsJoining(QChar c) {
    return QStringLiteral(
               "\u0627\u0623\u0625\u0622\u0671\u062F\u0630\u0631\u0632\u0648\u0624\u0629")
        .contains(c);
}

}  // namespace

QString roomForMadda(QString word) {
    // The word is scanned from its end so that an inserted character never shifts the positions
    // still to be visited.
    for (int i = int(word.size()) - 1; i > 1; --i) {
        if (word[i] != QChar(0x0622) || !isMark(word[i - 1])) continue;
        int base = i - 1;
        while (base > 0 && isMark(word[base])) --base;
        // Example: for dal, fatha, alef with madda, the scan at i = 2 finds the mark at 1 and the
        // base dal at 0, which does not join forward, so U+200A is inserted before the alef.
        if (endsJoining(word[base])) word.insert(i, QChar(0x200A));
    }
    return word;
}

bool markedInk(QRgb premultiplied) {
    // White has as much blue as coverage; every marking colour has far less.
    return qAlpha(premultiplied) > 0 && qBlue(premultiplied) * 4 < qAlpha(premultiplied) * 3;
}

QImage tinted(const QImage& ink, const QColor& colour, const QColor& markColour) {
    QImage coloured(ink.size(), QImage::Format_ARGB32_Premultiplied);
    coloured.setDevicePixelRatio(ink.devicePixelRatio());
    // Without a mark colour, the whole ink is recoloured at once: the fill supplies the colour,
    // and DestinationIn keeps only the ink's alpha.
    if (!markColour.isValid()) {
        coloured.fill(colour);
        QPainter p(&coloured);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, ink);
        return coloured;
    }
    for (int y = 0; y < ink.height(); ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
        QRgb* dst = reinterpret_cast<QRgb*>(coloured.scanLine(y));
        for (int x = 0; x < ink.width(); ++x) {
            const QColor& c = markColour.isValid() && markedInk(src[x]) ? markColour : colour;
            const int a = qAlpha(src[x]);
            // The output is premultiplied: red 255 at alpha 128 is stored as 128.
            dst[x] = qRgba(c.red() * a / 255, c.green() * a / 255, c.blue() * a / 255, a);
        }
    }
    return coloured;
}

}  // namespace picgen
