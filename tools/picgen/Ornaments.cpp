// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ornaments.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "game/Colours.h"
#include "game/Title.h"

namespace picgen {

// Under the reserved documentation domain until the project has a site of its own.
const char* const kWebAddress = "www.example.org";

const QColor kGold(226, 204, 110);
const QColor kGoldOnPaper(160, 118, 0);

namespace {
// Shared by the banner's inner frame, the title's face and the border's inner line.
const QColor kLime(game::kLime);
}  // namespace

void drawTitleBanner(QPainter& p, const QRect& box, const Fonts& fonts, int titlePx,
                     int addressPx) {
    // Saved and restored so the caller's pen, brush and font come back unchanged.
    p.save();
    QLinearGradient ground(box.topLeft(), box.bottomLeft());
    ground.setColorAt(0, QColor(0, 112, 44));
    ground.setColorAt(1, QColor(0, 58, 24));
    p.setBrush(ground);
    p.setPen(QPen(kGold, 2));
    // The 1-pixel inset keeps the 2-pixel gold pen inside the box, and the lime frame sits 4
    // pixels further in with a smaller corner radius.
    p.drawRoundedRect(QRectF(box).adjusted(1, 1, -1, -1), 10, 10);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kLime, 1));
    p.drawRoundedRect(QRectF(box).adjusted(5, 5, -5, -5), 7, 7);

    const QFont titleFont = makeFont(fonts.serif, titlePx, true);
    const QFont addressFont = makeFont(fonts.sans, addressPx);
    const QString title = QString::fromLatin1(game::kTitle),
                  address = QString::fromLatin1(kWebAddress);
    requireGlyphs(title, titleFont);
    requireGlyphs(address, addressFont);
    const QFontMetrics tm(titleFont), am(addressFont);
    // The title and address lines are stacked with no leading, and the pair is centred vertically:
    // with a box 58 high and a block of 40, the title's ascent starts 9 pixels below the top.
    const int block = tm.ascent() + tm.descent() + am.ascent() + am.descent();
    const int titleBase = box.top() + (box.height() - block) / 2 + tm.ascent();
    // The address baseline follows directly under the title's descent.
    const int addressBase = titleBase + tm.descent() + am.ascent();
    const int titleX = box.center().x() - tm.horizontalAdvance(title) / 2;
    p.setFont(titleFont);
    p.setPen(QColor(0, 30, 10));
    // The dark copy, 2 pixels right and down, is drawn first so the lime title covers it and it
    // shows only as a shadow.
    p.drawText(titleX + 2, titleBase + 2, title);
    p.setPen(kLime);
    p.drawText(titleX, titleBase, title);
    p.setFont(addressFont);
    p.setPen(Qt::white);
    p.drawText(box.center().x() - am.horizontalAdvance(address) / 2, addressBase, address);
    p.restore();
}

void drawBorder(QPainter& p, const QRect& picture) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, 3));
    // Half-pixel offsets put the 3-pixel gold pen over pixels 3 to 5 from the edge and the 1-pixel
    // lime pen exactly on pixel 9.
    p.drawRect(QRectF(picture).adjusted(4.5, 4.5, -4.5, -4.5));
    p.setPen(QPen(kLime, 1));
    p.drawRect(QRectF(picture).adjusted(9.5, 9.5, -9.5, -9.5));
    p.restore();
}

QPolygonF starPolygon(QPointF centre, qreal outer, qreal inner, int points, qreal turn) {
    QPolygonF star;
    for (int i = 0; i < 2 * points; ++i) {
        // Vertices alternate outer and inner every pi / points radians, starting straight up, as
        // Qt's y grows downwards: 8 points give 16 vertices 22.5 degrees apart.
        const qreal angle = turn + M_PI * i / points - M_PI / 2;
        const qreal r = i % 2 ? inner : outer;
        star << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    }
    return star;
}

void drawRosette(QPainter& p, QPointF centre, qreal radius) {
    p.save();
    p.setPen(QPen(kGold, 1.5));
    // Each petal is drawn in coordinates rotated about the centre, inside its own save and
    // restore, so every rotation starts from the unrotated painter rather than adding to the last.
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(centre);
        p.rotate(45.0 * i);
        QRadialGradient petal(QPointF(0, -radius * 0.55), radius * 0.5);
        petal.setColorAt(0, QColor(150, 200, 90));
        petal.setColorAt(1, QColor(0, 100, 40));
        p.setBrush(petal);
        p.drawEllipse(QPointF(0, -radius * 0.55), radius * 0.22, radius * 0.45);
        p.restore();
    }
    // The boss is drawn last, covering the inner ends of all eight petals.
    p.setBrush(kGold);
    p.drawEllipse(centre, radius * 0.22, radius * 0.22);
    p.restore();
}

void drawStarLattice(QPainter& p, const QRect& box, int spacing, const QColor& colour) {
    p.save();
    p.setClipRect(box);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 1));
    // Both loops run one spacing past the box so stars straddling the right and bottom edges are
    // drawn, and the clip cuts them at the box; at spacing 40 each star reaches 16.8 out and 12
    // in.
    for (int y = box.top(); y < box.bottom() + spacing; y += spacing)
        for (int x = box.left(); x < box.right() + spacing; x += spacing)
            p.drawPolygon(starPolygon(QPointF(x, y), spacing * 0.42, spacing * 0.3, 8));
    p.restore();
}

}  // namespace picgen
