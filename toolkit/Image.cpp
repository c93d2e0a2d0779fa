// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>

#include "toolkit/Controls.h"
#include "toolkit/PictureDrawing.h"

namespace tk {

// The label draws no frame and keeps the picture in its top left corner, so the control's size
// alone decides how much of the picture shows.
Image::Image(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameStyle(QFrame::NoFrame);
}

// A picture at device pixel ratio 2 that is 64 by 64 pixels makes a 32 by 32 control.
void Image::setPicture(const QPixmap& picture, const QString& shows, const QString& writing) {
    setPixmap(picture);
    setAccessibleName(shows);
    setAccessibleDescription(writing);
    resize(picture.deviceIndependentSize().toSize());
}

QPixmap Image::picture() const {
    return pixmap();
}

// The picture is painted through drawPicture at the contents' top left, not by QLabel's own
// drawing.
void Image::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawPicture(painter, contentsRect().topLeft(), pixmap());
}

}  // namespace tk
