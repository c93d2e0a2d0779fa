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
// A null pixmap if there is none. Its path is noted, so that a screen with
// more device pixels to each of ours can be given the same picture drawn for
// it (sharperSource).
QPixmap loadPicture(const QString& path);

// The first of them as it is kept: in place in the program's file where the
// build decoded it (one byte per pixel and a palette where the build chose
// that), else decoded once and kept for the next window that asks; a null
// image if there is none. Its path is noted as loadPicture's is.
QImage loadImage(const QString& path);

// The same picture drawn for `scale` (2 or 3) device pixels to each of ours,
// from the file beside it named as Qt names such files ("list@2x.gif"), in
// place where the build decoded it, else decoded when first asked for and
// kept while it is among those painted last; null where the picture was not
// loaded by path, or not lately, or has no such file. `cacheKey` is the
// picture's own.
QImage sharperSource(qint64 cacheKey, int scale);

// The path a picture was loaded from by loadPicture or loadImage; empty if it
// was not, or not lately (as for sharperSource).
QString sourceOf(const QPixmap& picture);
// The path that sharperSource reads for `scale`.
QString sourceAtScale(const QString& path, int scale);

// The scale whose pictures a screen with `ratio` device pixels to each of ours
// shows: its own when whole, else the next larger, shrunk; 1 up to a ratio of 1.
int sourceScale(qreal ratio);

}  // namespace tk
