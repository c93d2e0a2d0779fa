// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/Program.h"

#include <QApplication>
#include <QIcon>
#include <QPixmapCache>

#include "program/FontWarmUp.h"
#include "program/Resources.h"
#include "program/Ways.h"
#include "start/frmStart.h"
#include "toolkit/Picture.h"

namespace {
constexpr int kPixmapCacheKiB = 256;
}

void startProgram() {
    initResources();
    connectWays();
    // The style keeps what it draws under keys that name each widget's
    // palette, so every window loaded anew adds entries until the cache is
    // full; Qt's default of 10 MB is many times what one of our windows uses.
    QPixmapCache::setCacheLimit(kPixmapCacheKiB);
    QIcon icon;
    const QString book = QStringLiteral(":/assets/book.ico");
    for (const QPixmap& size : tk::loadPictures(book)) icon.addPixmap(size);
    // Sharper screens ask for larger sizes, drawn for them; others never read them.
    if (qApp->devicePixelRatio() > 1)
        for (int scale : {2, 3})
            for (const QPixmap& size : tk::loadPictures(tk::sourceAtScale(book, scale)))
                icon.addPixmap(size);
    QApplication::setWindowIcon(icon);
    waitForFontWarmUp();
    frmStart& start = tk::Forms::get<frmStart>();
    start.centreOnScreen();
    start.Show();
}
