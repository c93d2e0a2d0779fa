// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointerPictures.h"

#include <QPainter>
#include <cstdint>
#include <stdexcept>

namespace picgen {
namespace {

// Pixel art, one character a pixel: '.' see-through, K black, W white,
// g light grey, G dark grey, B blue, b navy, r dark red, Y yellow.
QImage fromArt(const char* const* rows, int size) {
    QImage img(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        if (int(qstrlen(rows[y])) != size)
            throw std::logic_error("pixel art row of the wrong length");
        for (int x = 0; x < size; ++x) {
            QRgb c = 0;
            switch (rows[y][x]) {
                case 'K':
                    c = qRgb(0, 0, 0);
                    break;
                case 'W':
                    c = qRgb(255, 255, 255);
                    break;
                case 'g':
                    c = qRgb(192, 192, 192);
                    break;
                case 'G':
                    c = qRgb(128, 128, 128);
                    break;
                case 'r':
                    c = qRgb(128, 0, 0);
                    break;
                case 'Y':
                    c = qRgb(255, 255, 0);
                    break;
                case 'B':
                    c = qRgb(0, 0, 255);
                    break;
                case 'b':
                    c = qRgb(0, 0, 128);
                    break;
                case '.':
                    break;
                default:
                    throw std::logic_error("unknown pixel art colour");
            }
            img.setPixel(x, y, c);
        }
    }
    return img;
}

// clang-format off
const char* const kHand[32] = {
    "................................",
    "...........KKK..................",
    "..........KWWWK.................",
    "..........KWWWK.................",
    "..........KWWWK.................",
    "..........KWWWK.................",
    "..........KWWWK.................",
    "..........KWWWKKK...............",
    "..........KWWWKWWKKK............",
    "..........KWWWKWWKWWKKK.........",
    "..........KWWWKWWKWWKWWK........",
    "......KK..KWWWKWWKWWKWWK........",
    ".....KWWK.KWWWKWWKWWKWWK........",
    ".....KWWWKKWWWgWWgWWgWWK........",
    "......KWWWKWWWWWWWWWWWWK........",
    "......KWWWWWWWWWWWWWWWWK........",
    ".......KWWWWWWWWWWWWWWWK........",
    ".......KWWWWWWWWWWWWWWgK........",
    "........KWWWWWWWWWWWWWgK........",
    "........KWWWWWWWWWWWWgK.........",
    ".........KWWWWWWWWWWWgK.........",
    ".........KWWWWWWWWWWgK..........",
    "..........KWWWWWWWWWgK..........",
    "..........KKKKKKKKKKKK..........",
    "..........KBBBBBBBBBbK..........",
    "..........KBBBBBBBBBbK..........",
    "..........KBBBBBBBBBbK..........",
    "..........KKKKKKKKKKKK..........",
    "................................",
    "................................",
    "................................",
    "................................",
};

// The small book is drawn pixel by pixel: a scaled drawing loses its shape.
const char* const kSmallBook[16] = {
    "................",
    "................",
    ".KKKK......KKKK.",
    "KWWWWKK..KKWWWWK",
    "KWGGWWWKKWWWGGWK",
    "KWWWWWWKKWWWWWWK",
    "KWGGGWWKKWWGGGWK",
    "KWWWWWWKKWWWWWWK",
    "KWGGWWWKKWWWGGWK",
    "KWWWWWWKKWWWWWWK",
    "KWGGGWWKKWWGGGWK",
    "KWWWWWWKKWWWWWWK",
    "KKKWWWWKKWWWWKKK",
    "rrrKKKKKKKKKKrrr",
    ".rrrrrrrrrrrrrr.",
    "................",
};
// clang-format on

// The palette colour nearest to c.
QRgb nearestOfSixteen(QRgb c) {
    QRgb best = 0;
    int bestDist = INT32_MAX;
    for (QRgb q : sixteenColours()) {
        const int dr = qRed(c) - qRed(q), dg = qGreen(c) - qGreen(q), db = qBlue(c) - qBlue(q);
        if (dr * dr + dg * dg + db * db < bestDist)
            best = q, bestDist = dr * dr + dg * dg + db * db;
    }
    return best;
}

// An open book seen from above: two pages with lines of text over a red
// cover and a yellow ribbon, snapped to the 16 colours pixel by pixel.
QImage largeBook() {
    constexpr int size = 32;
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    drawBook(p);
    p.end();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb c = img.pixel(x, y);
            img.setPixel(x, y, qAlpha(c) < 128 ? 0 : nearestOfSixteen(c));
        }
    return img;
}

}  // namespace

IconEntry handCursor() {
    return {fromArt(kHand, 32), QPoint(12, 1)};
}

void drawBook(QPainter& p) {
    const QColor black(0, 0, 0), white(255, 255, 255), grey(128, 128, 128), cover(128, 0, 0),
        ribbon(255, 255, 0);
    p.setPen(black);
    p.setBrush(cover);
    p.drawPolygon(QPolygon({QPoint(1, 9), QPoint(15, 11), QPoint(16, 11), QPoint(30, 9),
                            QPoint(30, 26), QPoint(16, 28), QPoint(15, 28), QPoint(1, 26)}));
    p.setBrush(white);
    p.drawPolygon(QPolygon({QPoint(3, 6), QPoint(15, 9), QPoint(15, 26), QPoint(3, 23)}));
    p.drawPolygon(QPolygon({QPoint(16, 9), QPoint(28, 6), QPoint(28, 23), QPoint(16, 26)}));
    p.setPen(grey);
    for (int i = 0; i < 5; ++i) {
        const int y = 11 + 3 * i;
        p.drawLine(5, y - 1, 13, y + 1);
        p.drawLine(18, y + 1, 26, y - 1);
    }
    p.setPen(ribbon);
    p.drawLine(21, 8, 21, 29);
}

std::vector<IconEntry> bookIcon() {
    return {{largeBook(), {}}, {fromArt(kSmallBook, 16), {}}};
}

}  // namespace picgen
