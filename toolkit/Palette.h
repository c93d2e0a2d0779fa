// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Design.h"

// The colours every window of the game shares.
namespace tk {

// The game's lime: the command buttons, the quiz window's score headings, a
// right answer, and the lines drawn on the pictures.
constexpr Colour kLime = rgb(204, 255, 0);

}  // namespace tk
