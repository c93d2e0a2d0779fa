// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QSize>
#include <QStringList>

#include "toolkit/Design.h"

namespace tk {

// Pictures counted from 1, each decoded when it is asked for and returned at
// its own size; the list keeps none of them, so a picture nobody shows costs
// no memory. The fixed image size and back colour are kept as
// the list's stored properties; nothing draws through them.
class ImageList {
public:
    ImageList(QStringList resourcePaths, QSize imageSize, Colour backColor);
    int count() const;
    QPixmap ListImages(int i) const;  // throws std::out_of_range outside 1..count()
    QSize imageSize() const { return imageSize_; }
    Colour backColor() const { return backColor_; }

private:
    QStringList paths_;
    QSize imageSize_;
    Colour backColor_;
};

}  // namespace tk
