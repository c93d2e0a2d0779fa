// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/FocusRectangle.h"

#include <algorithm>
#include <cmath>

namespace tk {

void drawFocusRectangle(QPainter& painter, const QRect& area, const QColor& colour) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    if (painter.deviceTransform().m11() == 1) {
        painter.setPen(QPen(colour, 1, Qt::DotLine));
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    } else {
        // Scaled, a line one of our pixels wide eats into the caption it
        // surrounds; a device pixel narrower (one at least) and half a pixel
        // further out, it leaves the caption room.
        QPen dots(colour, std::max(1.0, std::floor(painter.deviceTransform().m11()) - 1),
                  Qt::DotLine);
        dots.setCosmetic(true);
        painter.setPen(dots);
        painter.drawRect(QRectF(area).adjusted(-0.5, -0.5, 0.5, 0.5));
    }
    painter.restore();
}

}  // namespace tk
