// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <limits>

// The icon of the program's windows: the menu icon, an open book, at each
// size it is drawn at (16 to 256 pixels) up to `largest`, from pixels decoded
// at build time and shown in place.
QIcon programIcon(int largest = std::numeric_limits<int>::max());
