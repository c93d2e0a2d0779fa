// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/CloseGuard.h"

#include "toolkit/Form.h"
#include "toolkit/MsgBox.h"

void refuseUserClose(bool& cancel, int unloadMode) {
    // Only a close from the control menu is refused; every other unload mode leaves `cancel`
    // untouched.
    if (unloadMode != tk::vbFormControlMenu) return;
    tk::MsgBox(QStringLiteral("Use the options on the form to close "), tk::vbInformation);
    cancel = true;
}
