#include "shell/toolkit/PictureDrawing.h"

namespace tk {

// Unscaled, the picture is copied pixel for pixel whatever the hint says.
void drawPicture(QPainter& painter, QPoint at, const QPixmap& picture) {
    if (picture.isNull()) return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(at, picture);
    painter.restore();
}

void drawPicture(QPainter& painter, QPoint at, const QImage& picture) {
    if (picture.isNull()) return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(at, picture);
    painter.restore();
}

}  // namespace tk
