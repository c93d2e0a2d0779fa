// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <vector>

namespace picgen {

// The sizes of the program's icon in the desktop's icon theme, in pixels.
const std::vector<int>& desktopIconSizes();

// The program's icon, an open book, at size x size for menus, launchers and
// its own windows: drawn pixel by pixel in 16 colours at 16 and 32, the same
// drawing smoothly scaled at every other size.
QImage desktopIcon(int size);

}  // namespace picgen
