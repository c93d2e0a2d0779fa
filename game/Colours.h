// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Design.h"

// The colours the game's windows share.
namespace game {

// The game's lime: the command buttons, the quiz window's score headings, a
// right answer, and the lines drawn on the pictures.
constexpr tk::Colour kLime = tk::rgb(204, 255, 0);

// A window's heading: the set number, the word list on screen.
constexpr tk::Colour kHeadingBack = tk::rgb(1, 163, 60);
constexpr tk::Colour kHeadingText = tk::rgb(178, 253, 4);

// An option neither lit nor marked, and one under the pointer.
constexpr tk::Colour kOptionText = tk::rgb(255, 255, 255);
constexpr tk::Colour kLitOptionBack = tk::rgb(255, 255, 0);
constexpr tk::Colour kLitOptionText = tk::rgb(0, 0, 255);

// The marks of an answer: a right choice, a wrong one and the right option
// it reveals.
constexpr tk::Colour kRightBack = kLime;
constexpr tk::Colour kRightText = tk::rgb(0, 0, 255);
constexpr tk::Colour kWrongBack = tk::rgb(255, 0, 0);
constexpr tk::Colour kWrongText = tk::rgb(255, 255, 255);
constexpr tk::Colour kRevealedBack = tk::rgb(0, 255, 0);

}  // namespace game
