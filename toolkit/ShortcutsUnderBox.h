// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tk {

// While a box is open, no keyboard shortcut of a window beneath it acts, as
// no click or key there does. Qt matches shortcuts against the active window,
// and until the desktop activates a box that is still the window beneath: a
// key typed as the box comes up would act there. Safe to call more than once.
void keepShortcutsUnderBoxes();

}  // namespace tk
