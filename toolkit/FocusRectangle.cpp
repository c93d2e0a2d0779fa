// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/FocusRectangle.h"

namespace tk {

void drawFocusRectangle(QPainter& painter, const QRect& area, const QColor& colour) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    if (painter.deviceTransform().m11() == 1) {
        painter.setPen(QPen(colour, 1, Qt::DotLine));
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    } else {
        // Scaled, a line one of our pixels wide eats into the caption it
        // surrounds; one device pixel wide, half a pixel further out, it
        // leaves the caption room.
        painter.setPen(QPen(colour, 0, Qt::DotLine));
        painter.drawRect(QRectF(area).adjusted(-0.5, -0.5, 0.5, 0.5));
    }
    painter.restore();
}

}  // namespace tk
