// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPoint>

namespace tk {

// Draws a picture at its own size in device-independent pixels. On a screen
// with a scale factor it draws the same picture made for 2 or 3 device pixels
// to each of ours where there is one (see sharperSource), shrunk smoothly for
// a ratio between; a picture without one is stretched smoothly rather than by
// repeating the nearest pixel, which would leave the script with stepped edges.
void drawPicture(QPainter& painter, QPoint at, const QPixmap& picture);
void drawPicture(QPainter& painter, QPoint at, const QImage& picture);

}  // namespace tk
