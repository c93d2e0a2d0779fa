// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/WindowInReach.h"

#include "start/frmStart.h"
#include "toolkit/Form.h"

void keepAWindowInReach(const tk::Form& leaving) {
    bool othersLoaded = false;
    // The leaving window is skipped, and any other visible window is enough, since the player can
    // still reach it.
    for (const tk::Form* form : tk::Forms::loaded()) {
        if (form == &leaving) continue;
        if (form->isVisible()) return;
        othersLoaded = true;
    }
    if (!othersLoaded) return;
    frmStart& start = tk::Forms::get<frmStart>();
    // The start window is placed before it is shown, so it appears where the leaving window was.
    start.takePlaceOf(leaving, true);
    start.Show();
}
