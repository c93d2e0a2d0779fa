// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tk {
class Form;
}

// Called as a window unloads: if other windows stay loaded but none of them is
// on screen, the player would be left with a running program and no window to
// reach, so the start window comes back in the leaving window's place. With no
// other window loaded the program ends as usual.
void keepAWindowInReach(const tk::Form& leaving);
