// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

namespace tk {

// The images stored at a resource path (an icon file holds several sizes);
// none if it cannot be read. Where the build compiled in the decoded pixels as
// well (under :/decoded/...), those are shown as they are, with no decoder run.
QList<QPixmap> loadPictures(const QString& path);

// The first of them, decoded afresh on every call and kept by no cache: what
// holds the picture (the control showing it) is all that keeps it in memory.
// A null pixmap if there is none.
QPixmap loadPicture(const QString& path);

// The first of them as it is kept: in place in the program's file where the
// build decoded it (one byte per pixel and a palette where that holds every
// colour), else decoded once and kept for the next window that asks; a null
// image if there is none.
QImage loadImage(const QString& path);

}  // namespace tk
