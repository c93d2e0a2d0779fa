// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/FocusRectangle.h"

namespace tk {

void drawFocusRectangle(QPainter& painter, const QRect& area, const QColor& colour) {
    painter.save();
    painter.setPen(QPen(colour, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.restore();
}

}  // namespace tk
