// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Connects every window, as it loads, to where its choices lead, gives it the
// program's icon at every size, and keeps the player from closing one except
// by its own buttons.
void connectWays();
