// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>

#include "toolkit/Controls.h"
#include "toolkit/Twips.h"

namespace tk {

Shape::Shape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setBorderColor(Colour c) {
    border_ = c;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(toQColor(border_, palette().color(QPalette::WindowText)), 1, Qt::SolidLine,
                        Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // The outline runs through the middle of the edge pixels, so that on a
    // screen with a scale factor it stays whole on all four sides.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace tk
