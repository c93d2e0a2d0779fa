// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ImageList.h"

#include <stdexcept>
#include <utility>

#include "toolkit/Picture.h"

namespace tk {

// cache_ gets one empty slot per path, so slot i-1 belongs to picture i.
ImageList::ImageList(QStringList resourcePaths, QSize imageSize, Colour backColor)
    : paths_(std::move(resourcePaths)),
      imageSize_(imageSize),
      backColor_(backColor),
      cache_(static_cast<std::size_t>(paths_.size())) {}

int ImageList::count() const {
    return static_cast<int>(paths_.size());
}

// Counting starts at 1: with three paths, 0 and 4 throw std::out_of_range and 3 reads slot 2.
QPixmap ImageList::ListImages(int i) const {
    if (i < 1 || i > count())
        throw std::out_of_range("image list index " + std::to_string(i) + " outside 1.." +
                                std::to_string(count()));
    QPixmap& picture = cache_[static_cast<std::size_t>(i - 1)];
    // A null slot means not decoded yet, so a picture is decoded on its first request and kept. A
    // failed decode throws and leaves the slot null, so the next call tries again.
    if (picture.isNull()) {
        const QString& path = paths_[i - 1];
        picture = loadPixmap(path);
        if (picture.isNull())
            throw std::runtime_error("cannot decode picture " + path.toStdString());
    }
    return picture;
}

}  // namespace tk
