// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The windows close only through their own buttons: a close from the title
// bar, the system menu or the close key is refused with a message.
void refuseUserClose(bool& cancel, int unloadMode);
