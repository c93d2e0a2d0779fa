// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "FittedText.h"
#include "Ornaments.h"
#include "WindowPictures.h"
#include "game/Colours.h"

namespace picgen {
namespace {

// The framed areas, as the quiz window lays its controls over them; the
// Question heading lies exactly under the window's set label.
const QRect kClueArea(30, 74, 290, 201);
// The score area begins 5 pixels right of the clue area's end, at x 320, and the question area
// spans both.
const QRect kScoreArea(325, 74, 285, 201);
const QRect kQuestionArea(30, 299, 580, 221);
// Centred on x 320, the heading rises 11 pixels above the question area's top, straddling its
// frame.
const QRect kQuestionHeading(248, 288, 145, 22);
// Behind the score line, which the window writes in black.
const QRect kScorePlaque(336, 140, 263, 28);

// The gradient runs along y only, so it fills any rectangle whose top and bottom it spans.
QLinearGradient vertical(int top, int bottom, const QColor& upper, const QColor& lower) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, upper);
    g.setColorAt(1, lower);
    return g;
}

// Two cubic curves rise from the left and right base corners to a pointed tip 1.35 radii above the
// base, lit from the upper left; a 12-pixel finial with a 3-pixel ball stands on the tip.
void drawDome(QPainter& p, QPointF base, qreal radius) {
    QPainterPath dome;
    dome.moveTo(base.x() - radius, base.y());
    dome.cubicTo(base.x() - radius, base.y() - radius * 1.15, base.x() - radius * 0.15,
                 base.y() - radius * 1.05, base.x(), base.y() - radius * 1.35);
    dome.cubicTo(base.x() + radius * 0.15, base.y() - radius * 1.05, base.x() + radius,
                 base.y() - radius * 1.15, base.x() + radius, base.y());
    dome.closeSubpath();
    QRadialGradient light(base + QPointF(-radius * 0.4, -radius * 0.8), radius * 1.6);
    light.setColorAt(0, QColor(214, 240, 190));
    light.setColorAt(1, QColor(70, 130, 80));
    p.setPen(QPen(QColor(30, 80, 40), 1));
    p.setBrush(light);
    p.drawPath(dome);
    p.setPen(QPen(QColor(40, 90, 50), 2));
    p.drawLine(QPointF(base.x(), base.y() - radius * 1.35),
               QPointF(base.x(), base.y() - radius * 1.35 - 12));
    p.drawEllipse(QPointF(base.x(), base.y() - radius * 1.35 - 14), 3, 3);
}

// The shaft shades from light on the left to dark on the right, carries balconies a quarter and 55
// percent of the way down that overhang 4 pixels each side, and ends in a spire 2.6 shaft widths
// tall.
void drawMinaret(QPainter& p, qreal x, qreal top, qreal bottom, qreal width) {
    p.setPen(QPen(QColor(30, 80, 40), 1));
    QLinearGradient shaft(x - width / 2, 0, x + width / 2, 0);
    shaft.setColorAt(0, QColor(190, 225, 170));
    shaft.setColorAt(1, QColor(90, 145, 95));
    p.setBrush(shaft);
    p.drawRect(QRectF(x - width / 2, top, width, bottom - top));
    for (const qreal balcony : {top + (bottom - top) * 0.25, top + (bottom - top) * 0.55}) {
        p.drawRect(QRectF(x - width / 2 - 4, balcony, width + 8, 6));
    }
    QPolygonF cap;
    cap << QPointF(x - width / 2 - 1, top) << QPointF(x, top - width * 2.6)
        << QPointF(x + width / 2 + 1, top);
    p.setBrush(QColor(120, 170, 110));
    p.drawPolygon(cap);
}

void drawMosque(QPainter& p) {
    // Sky from dark to light over the top 430 pixels, then a ground band from 460 to the bottom of
    // the 642 by 551 picture.
    p.fillRect(QRect(0, 0, 642, 551), vertical(0, 430, QColor(0, 72, 36), QColor(170, 214, 140)));
    p.fillRect(QRect(0, 460, 642, 91), vertical(460, 551, QColor(40, 100, 50), QColor(0, 60, 25)));
    // Hall with its arcade.
    p.setPen(QPen(QColor(30, 80, 40), 1));
    p.setBrush(vertical(330, 470, QColor(170, 210, 150), QColor(90, 140, 90)));
    p.drawRect(QRectF(110, 340, 422, 125));
    p.setBrush(QColor(30, 80, 40));
    for (int i = 0; i < 11; ++i) {
        // Eleven arches 24 wide at 36-pixel steps run from x 124 to 508, inside the hall's 110 to
        // 532.
        const qreal x = 124 + i * 36;
        QPainterPath arch;
        arch.moveTo(x, 460);
        arch.lineTo(x, 410);
        // Both curves share the control point beside the apex, so the arch closes in a point
        // rather than a round.
        arch.quadTo(x + 12, 388, x + 12, 386);
        arch.quadTo(x + 12, 388, x + 24, 410);
        arch.lineTo(x + 24, 460);
        arch.closeSubpath();
        p.drawPath(arch);
    }
    // Drum and domes, the great one in the middle.
    p.setBrush(vertical(290, 340, QColor(180, 220, 160), QColor(110, 160, 105)));
    p.drawRect(QRectF(231, 290, 180, 50));
    drawDome(p, QPointF(205, 340), 52);
    drawDome(p, QPointF(437, 340), 52);
    drawDome(p, QPointF(140, 345), 26);
    drawDome(p, QPointF(502, 345), 26);
    // The great dome is drawn last, over the drum's top, and its 184-pixel width just overhangs
    // the 180-pixel drum.
    drawDome(p, QPointF(321, 292), 92);
    // The minarets stand in pairs mirrored about x 321, outside the hall's ends.
    drawMinaret(p, 60, 150, 470, 16);
    drawMinaret(p, 96, 210, 470, 14);
    drawMinaret(p, 546, 210, 470, 14);
    drawMinaret(p, 582, 150, 470, 16);
    // The whole scene in the green of the game.
    p.fillRect(QRect(0, 0, 642, 551), QColor(0, 128, 0, 90));
}

void drawArea(QPainter& p, const QRect& area) {
    // The fill is mostly opaque, so the mosque shows only faintly through the areas.
    p.setBrush(QColor(0, 128, 0, 215));
    p.setPen(QPen(kGold, 2));
    p.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(game::kLime), 1));
    p.drawRoundedRect(QRectF(area).adjusted(4.5, 4.5, -4.5, -4.5), 5, 5);
}

void drawHeading(QPainter& p, const QRect& box, const QString& text, const Fonts& fonts) {
    p.setBrush(QColor(1, 163, 60));
    p.setPen(QPen(kGold, 1.5));
    p.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    drawFitted(p, QRectF(box), text,
               {fonts.sans, 16, true, false, false, Qt::AlignHCenter, QColor(178, 253, 4)});
}

}  // namespace

QImage quizPicture(const Fonts& fonts, int scale) {
    // The image has scale times the pixels, and setting the device pixel ratio lets every
    // coordinate below stay in the 642 by 551 layout.
    QImage img(QSize(642, 551) * scale, QImage::Format_RGB32);
    img.setDevicePixelRatio(scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Order matters: the scene first, then the banner and framed areas over it, and the headings
    // last so they overlap the area frames.
    drawMosque(p);
    drawTitleBanner(p, QRect(8, 2, 626, 58), fonts, 28, 13);

    drawArea(p, kClueArea);
    drawArea(p, kScoreArea);
    drawArea(p, kQuestionArea);
    p.setBrush(QColor(60, 176, 60));
    p.setPen(QPen(QColor(0, 96, 0), 1));
    p.drawRoundedRect(QRectF(kScorePlaque).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);

    const auto headingOver = [](const QRect& area) {
        // A heading 110 by 22 is centred on its area and starts 10 pixels above the area's top:
        // for the clue area, x 119 to 228 at y 64.
        return QRect(area.center().x() - 55, area.top() - 10, 110, 22);
    };
    drawHeading(p, headingOver(kClueArea), QStringLiteral("Clues"), fonts);
    drawHeading(p, headingOver(kScoreArea), QStringLiteral("Score"), fonts);
    drawHeading(p, kQuestionHeading, QStringLiteral("Question"), fonts);
    // The painter is ended before the image is returned, so all drawing has landed in it.
    p.end();
    return img;
}

}  // namespace picgen
