// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/PictureDrawing.h"

#include <type_traits>

#include "toolkit/Picture.h"

namespace tk {

namespace {

// Unscaled, the picture is copied pixel for pixel whatever the hint says.
template <typename Picture>
void drawSmoothly(QPainter& painter, QPoint at, const Picture& picture) {
    if (picture.isNull()) return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The painter's own scale, rather than its device's: a widget rendered
    // into a picture of another ratio draws for that picture.
    const int scale = sourceScale(painter.deviceTransform().m11());
    const QImage sharper = scale > 1 ? sharperSource(picture.cacheKey(), scale) : QImage();
    if (!sharper.isNull())
        painter.drawImage(QRectF(at, picture.deviceIndependentSize()), sharper);
    else if constexpr (std::is_same_v<Picture, QPixmap>)
        painter.drawPixmap(at, picture);
    else
        painter.drawImage(at, picture);
    painter.restore();
}

}  // namespace

void drawPicture(QPainter& painter, QPoint at, const QPixmap& picture) {
    drawSmoothly(painter, at, picture);
}

void drawPicture(QPainter& painter, QPoint at, const QImage& picture) {
    drawSmoothly(painter, at, picture);
}

}  // namespace tk
