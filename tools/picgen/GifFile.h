// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

namespace picgen {

// Encodes an indexed picture as a single-frame GIF89a. The colour table is
// padded to a power of two; transparentIndex < 0 makes an opaque picture.
// Throws std::runtime_error when the encoder fails.
QByteArray encodeGif(const QImage& indexed, int transparentIndex = -1);

}  // namespace picgen
