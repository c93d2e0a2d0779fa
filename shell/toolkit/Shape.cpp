/*
 * A shape that draws only a one-pixel border rectangle in its border colour, falling back to the
 * palette's text colour. Mouse events pass through it to the controls beneath.
 */
#include <QPainter>

#include "shell/toolkit/Controls.h"
#include "shell/toolkit/Twips.h"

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
    painter.setPen(QPen(toQColor(border_, palette().color(QPalette::WindowText)), 1));
    painter.setBrush(Qt::NoBrush);
    // The rectangle is shrunk by one so that the pen's right and bottom edges fall inside the
    // widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace tk
