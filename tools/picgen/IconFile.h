// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <vector>

namespace picgen {

// The 16 colours of the classic display palette, which icons and cursors of
// 4 bits per pixel draw with.
const QVector<QRgb>& sixteenColours();

struct IconEntry {
    QImage image;    // opaque pixels in sixteenColours(); alpha 0 is see-through
    QPoint hotSpot;  // cursors only
};

// Windows cursor (.cur) file with 4-bit images and a mask.
// Throws std::invalid_argument for a colour outside the palette.
QByteArray encodeCursorFile(const std::vector<IconEntry>& entries);

}  // namespace picgen
