// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// Once `window` has been deleted and the player has the next window on screen,
// the heap it freed goes back to the system; otherwise it stays counted in the
// program's resident memory.
void returnFreedMemoryAfter(QObject& window);
