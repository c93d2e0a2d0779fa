// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/ProgramIcon.h"

#include <QDir>

#include "toolkit/Picture.h"

QIcon programIcon() {
    QIcon icon;
    // The window system picks the size it shows from all of them, sharper
    // screens the larger ones.
    const QDir sizes(QStringLiteral(":/assets/icons"));
    for (const QString& name : sizes.entryList(QDir::Files))
        for (const QPixmap& size : tk::loadPictures(sizes.filePath(name))) icon.addPixmap(size);
    return icon;
}
