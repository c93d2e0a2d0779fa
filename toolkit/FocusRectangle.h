// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace tk {

// The dotted rectangle that shows which control has the keyboard focus.
void drawFocusRectangle(QPainter& painter, const QRect& area, const QColor& colour);

}  // namespace tk
