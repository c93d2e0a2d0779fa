#pragma once

#include <QList>
#include <QPixmap>
#include <QString>

namespace tk {

// The images stored at a resource path (an icon file holds several sizes);
// none if it cannot be read. Where the build compiled in the decoded pixels as
// well (under :/decoded/...), those are shown as they are, with no decoder run.
QList<QPixmap> loadPictures(const QString& path);

// The first of them, through the pixmap cache when it is decoded; a null
// pixmap if there is none.
QPixmap loadPicture(const QString& path);

}  // namespace tk
