// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QVector>

namespace picgen {

// Reduces an opaque picture to at most maxColours colours by median cut,
// without dithering, so the same picture always gives the same palette and
// indices. Colours in `keep` enter the palette unchanged, so grounds that other
// pictures are shaded towards stay exact.
QImage quantize(const QImage& picture, const QVector<QRgb>& keep = {}, int maxColours = 256);

}  // namespace picgen
