// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopIcons.h"

#include <QPainter>
#include <stdexcept>

#include "PointerPictures.h"

namespace picgen {

// The sizes are listed in increasing order, from 16 to 256.
const std::vector<int>& desktopIconSizes() {
    static const std::vector<int> kSizes = {16, 22, 24, 32, 48, 64, 128, 256};
    return kSizes;
}

// Returns the first bookIcon() entry whose width equals size unchanged; any other size drawBook
// draws on a 32-unit grid scaled to fit, e.g. 48 scales by 1.5.
QImage desktopIcon(int size) {
    for (const IconEntry& entry : bookIcon())
        if (entry.image.width() == size) return entry.image;
    if (size < 16) throw std::invalid_argument("desktop icon smaller than 16 pixels");
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    drawBook(p);
    return img;
}

}  // namespace picgen
