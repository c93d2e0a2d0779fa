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

void startProgram() {
    initResources();
    connectWays();
    // The style caches what it draws under keys naming each widget's palette,
    // so a window loaded anew never finds what the last one left. Qt keeps the
    // key of every entry it drops, and the memory crept with every reload at
    // any size of the cache; drawing those few small pieces again costs less.
    QPixmapCache::setCacheLimit(0);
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
