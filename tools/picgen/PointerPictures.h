// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "IconFile.h"

class QPainter;

namespace picgen {

// The hand over the answer options: a white pointing hand with a blue cuff,
// 32 x 32, its fingertip the hot spot at (12, 1); at a `scale` above 1, the
// same hand drawn at that many times the pixels.
IconEntry handCursor(int scale = 1);

// The open book on a 32 x 32 grid, in the painter's own scale and render hints.
void drawBook(QPainter& p);

// The open book at 32 x 32 and 16 x 16 in 16 colours, drawn for those sizes.
std::vector<IconEntry> bookIcon();

}  // namespace picgen
