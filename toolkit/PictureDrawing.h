// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPoint>

namespace tk {

// Draws a picture at its own size in device-independent pixels. On a screen
// with a scale factor Qt stretches it to the device's pixels by repeating the
// nearest one, which leaves the script of the word and clue pictures with
// stepped edges; this stretches it smoothly instead.
void drawPicture(QPainter& painter, QPoint at, const QPixmap& picture);
void drawPicture(QPainter& painter, QPoint at, const QImage& picture);

}  // namespace tk
