// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The icon of every window: the menu icon, an open book, at each size it is
// drawn at (16 to 256 pixels), from pixels decoded at build time.
QIcon programIcon();
