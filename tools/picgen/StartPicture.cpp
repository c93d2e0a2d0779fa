// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainterPath>
#include <QRadialGradient>

#include "Ink.h"
#include "Ornaments.h"
#include "WindowPictures.h"
#include "game/Colours.h"

namespace picgen {
namespace {

// "And We have certainly made the Qur'an easy for remembrance" (54:17), code point for
// code point as the verse stands, marks in their order.
const char16_t kVerse[] =
    u"\u0648\u064e\u0644\u064e\u0642\u064e\u062f\u06e1 "
    u"\u064a\u064e\u0633\u0651\u064e\u0631\u06e1\u0646\u064e\u0627 "
    u"\u0671\u0644\u06e1\u0642\u064f\u0631\u06e1\u0621\u064e\u0627\u0646\u064e "
    u"\u0644\u0650\u0644\u0630\u0651\u0650\u0643\u06e1\u0631\u0650";

// The band under the medallion where the start window puts its buttons
// (top 440), its version label (472) and its text box (512 to 541).
const QRect kCalmBand(14, 428, 614, 118);

void drawMedallion(QPainter& p, QPointF c, const Fonts& fonts) {
    p.save();
    QRadialGradient gold(c, 120);
    gold.setColorAt(0, QColor(250, 238, 160));
    gold.setColorAt(1, QColor(160, 128, 40));
    p.setPen(QPen(QColor(90, 70, 10), 1.5));
    p.setBrush(gold);
    p.drawPolygon(starPolygon(c, 118, 100, 16));
    p.setBrush(QColor(0, 88, 34));
    p.setPen(QPen(kGold, 3));
    p.drawEllipse(c, 97, 97);
    QRadialGradient inner(c - QPointF(20, 25), 100);
    inner.setColorAt(0, QColor(0, 160, 64));
    inner.setColorAt(1, QColor(0, 74, 30));
    p.setBrush(inner);
    p.setPen(QPen(QColor(game::kLime), 1));
    p.drawEllipse(c, 86, 86);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.drawPolygon(starPolygon(c, 80, 56, 8));
    p.drawPolygon(starPolygon(c, 80, 56, 8, M_PI / 8));

    // The question mark as an outlined, gold-filled shape.
    const QFont font = makeFont(fonts.serif, 150, true);
    QPainterPath mark;
    mark.addText(0, 0, font, QStringLiteral("?"));
    const QRectF bounds = mark.boundingRect();
    mark.translate(c - bounds.center());
    QLinearGradient fill(mark.boundingRect().topLeft(), mark.boundingRect().bottomLeft());
    fill.setColorAt(0, QColor(240, 255, 150));
    fill.setColorAt(1, QColor(204, 190, 60));
    p.translate(4, 4);
    p.fillPath(mark, QColor(0, 40, 15, 160));
    p.translate(-4, -4);
    p.setPen(QPen(QColor(60, 50, 0), 2));
    p.setBrush(fill);
    p.drawPath(mark);
    p.restore();
}

}  // namespace

QImage startPicture(const Fonts& fonts, int scale) {
    const QRect picture(0, 0, 642, 550);
    QImage img(picture.size() * scale, QImage::Format_RGB32);
    img.setDevicePixelRatio(scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QRadialGradient ground(QPointF(321, 260), 430);
    ground.setColorAt(0, QColor(0, 124, 52));
    ground.setColorAt(1, QColor(0, 44, 20));
    p.fillRect(picture, ground);
    drawStarLattice(p, QRect(12, 12, 618, 414), 46, QColor(255, 255, 255, 22));

    p.fillRect(kCalmBand, QColor(0, 56, 24));
    p.setPen(QPen(kGold, 1));
    p.drawLine(kCalmBand.topLeft(), kCalmBand.topRight());

    drawBorder(p, picture);
    // Small enough to stay clear of the text box, which starts 40 pixels in.
    for (const QPointF corner :
         {QPointF(24, 24), QPointF(617, 24), QPointF(24, 525), QPointF(617, 525)})
        drawRosette(p, corner, 15);

    drawTitleBanner(p, QRect(50, 18, 542, 88), fonts, 36, 16);

    const QString verse = forQuranFont(QString::fromUtf16(kVerse));
    // Placed by its ink at scale 1, so that every scale sets it alike.
    const QSize verseSize = inkLine({verse}, makeFont(fonts.quran, 38), 0, true).size();
    QImage ink = inkLine({verse}, makeFont(fonts.quran, 38 * scale), 0, true);
    ink.setDevicePixelRatio(scale);
    const QPoint verseAt(321 - verseSize.width() / 2, 140 - verseSize.height() / 2);
    p.drawImage(verseAt, tinted(ink, QColor(246, 232, 150)));

    drawMedallion(p, QPointF(321, 296), fonts);
    p.end();
    return img;
}

}  // namespace picgen
