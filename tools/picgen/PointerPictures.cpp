// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointerPictures.h"

#include <QPainter>
#include <QPainterPath>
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

// A drawing on the 32 x 32 grid at size x size, snapped to the 16 colours
// pixel by pixel.
template <typename Draw>
QImage snappedDrawing(int size, bool smooth, const Draw& draw) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, smooth);
    p.scale(size / 32.0, size / 32.0);
    draw(p);
    p.end();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb c = img.pixel(x, y);
            img.setPixel(x, y, qAlpha(c) < 128 ? 0 : nearestOfSixteen(c));
        }
    return img;
}

// An open book seen from above: two pages with lines of text over a red
// cover and a yellow ribbon.
QImage largeBook(int size) {
    return snappedDrawing(size, false, drawBook);
}

// The hand of the pixel art as lines and shapes, on the same grid: a line of
// width 1 at x + 0.5 covers the art's pixel x.
void drawHand(QPainter& p) {
    const QColor black(0, 0, 0), white(255, 255, 255), grey(192, 192, 192), blue(0, 0, 255),
        navy(0, 0, 128);
    const auto finger = [](qreal left, qreal top, qreal right) {
        QPainterPath path;
        path.addRoundedRect(QRectF(left, top, right - left, 15 - top), 1.5, 1.5);
        return path;
    };
    QPainterPath hand = finger(10.5, 1.5, 14.5);
    hand = hand.united(finger(14.5, 7.5, 17.5));
    hand = hand.united(finger(17.5, 8.5, 20.5));
    hand = hand.united(finger(20.5, 9.5, 23.5));
    QPolygonF palm;
    palm << QPointF(10.5, 12.5) << QPointF(23.5, 12.5) << QPointF(23.5, 17.5) << QPointF(21.5, 22.5)
         << QPointF(10.5, 22.5) << QPointF(9.5, 20.5) << QPointF(7.5, 16.5) << QPointF(5.5, 13.5)
         << QPointF(5.5, 12.5) << QPointF(6.5, 11.5) << QPointF(7.5, 11.5) << QPointF(10.5, 14.0);
    QPainterPath palmPath;
    palmPath.addPolygon(palm);
    palmPath.closeSubpath();
    hand = hand.united(palmPath);
    p.setPen(QPen(black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(white);
    p.drawPath(hand);
    // The shade along the right of the palm, and where the fingers part.
    p.setPen(QPen(grey, 1));
    p.drawLine(QPointF(22.5, 17), QPointF(20.5, 21.5));
    p.drawLine(QPointF(22.5, 13.5), QPointF(22.5, 17));
    p.setPen(QPen(black, 1));
    for (const qreal x : {14.5, 17.5, 20.5}) p.drawLine(QPointF(x, 8), QPointF(x, 12.5));
    p.setPen(QPen(grey, 1));
    for (const qreal x : {14.5, 17.5, 20.5}) p.drawLine(QPointF(x, 12.5), QPointF(x, 13.5));
    // The cuff.
    p.setPen(QPen(black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(blue);
    p.drawRect(QRectF(10.5, 23.5, 11, 4));
    p.setPen(QPen(navy, 1));
    p.drawLine(QPointF(20.5, 24.5), QPointF(20.5, 26.5));
}

}  // namespace

IconEntry handCursor(int scale) {
    if (scale == 1) return {fromArt(kHand, 32), QPoint(12, 1)};
    // The top of the fingertip, as at scale 1.
    return {snappedDrawing(32 * scale, true, drawHand), QPoint(12 * scale + scale / 2, scale)};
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
    return {{largeBook(32), {}}, {fromArt(kSmallBook, 16), {}}};
}

}  // namespace picgen
