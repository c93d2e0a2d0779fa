// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/Program.h"

#include <QApplication>
#include <QIcon>

#include "program/FontWarmUp.h"
#include "program/Resources.h"
#include "program/Ways.h"
#include "start/frmStart.h"
#include "toolkit/Picture.h"

void startProgram() {
    initResources();
    connectWays();
    QIcon icon;
    for (const QPixmap& size : tk::loadPictures(QStringLiteral(":/assets/book.ico")))
        icon.addPixmap(size);
    QApplication::setWindowIcon(icon);
    waitForFontWarmUp();
    frmStart& start = tk::Forms::get<frmStart>();
    start.centreOnScreen();
    start.Show();
}
