// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/ProgramIcon.h"

#include <QApplication>
#include <QDir>
#include <QPointer>

#include "toolkit/Picture.h"

namespace {

// Read once and held by the application, so that every window's icon shares
// its pixels, and they go with it.
class HeldIcon : public QObject {
public:
    HeldIcon() : QObject(qApp) {
        // The window system picks the size it shows from all of them, sharper
        // screens the larger ones.
        const QDir sizes(QStringLiteral(":/assets/icons"));
        for (const QString& name : sizes.entryList(QDir::Files))
            for (const QPixmap& size : tk::loadPictures(sizes.filePath(name))) icon.addPixmap(size);
    }

    QIcon icon;
};

}  // namespace

QIcon programIcon(int largest) {
    static QPointer<HeldIcon> held;
    if (!held) held = new HeldIcon;
    QIcon icon;
    for (const QSize& size : held->icon.availableSizes())
        if (size.width() <= largest) icon.addPixmap(held->icon.pixmap(size, 1.0));
    return icon;
}
