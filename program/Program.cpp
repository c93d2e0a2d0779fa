// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/Program.h"

#include <QApplication>
#include <QPixmapCache>

#include "game/Title.h"
#include "program/FontWarmUp.h"
#include "program/IdlePreparation.h"
#include "program/ProgramIcon.h"
#include "program/Resources.h"
#include "program/Ways.h"
#include "start/frmStart.h"
#include "toolkit/MsgBox.h"

void startProgram() {
    initResources();
    tk::setApplicationTitle(QString::fromUtf8(game::kTitle));
    connectWays();
    // The style caches what it draws under keys naming each widget's palette,
    // so a window loaded anew never finds what the last one left. Qt keeps the
    // key of every entry it drops, and the memory crept with every reload at
    // any size of the cache; drawing those few small pieces again costs less.
    QPixmapCache::setCacheLimit(0);
    QApplication::setWindowIcon(programIcon());
    waitForFontWarmUp();
    frmStart& start = tk::Forms::get<frmStart>();
    start.centreOnScreen();
    start.Show();
    new IdlePreparation(start);
}
