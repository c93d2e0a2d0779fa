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

namespace {

// The boxes draw the application's icon in a title bar or a window list, at
// most 128 pixels large also on a screen of 2 device pixels to each of ours.
constexpr int kLargestBoxIcon = 128;

}  // namespace

void startProgram() {
    initResources();
    tk::setApplicationTitle(QString::fromUtf8(game::kTitle));
    connectWays();
    // The style caches what it draws under keys naming each widget's palette,
    // so a window loaded anew never finds what the last one left. Qt keeps the
    // key of every entry it drops, and the memory crept with every reload at
    // any size of the cache; drawing those few small pieces again costs less.
    QPixmapCache::setCacheLimit(0);
    // Qt turns the application's icon into the window system's form at every
    // size as it makes any window, then a window's own icon too: at all sizes
    // that was a quarter of a box's opening, two thirds of it the largest. The
    // program's windows take every size as they load.
    QApplication::setWindowIcon(programIcon(kLargestBoxIcon));
    waitForFontWarmUp();
    frmStart& start = tk::Forms::get<frmStart>();
    start.centreOnScreen();
    start.Show();
    new IdlePreparation(start);
}
