// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace game {

// The game's name: the start window's caption and every message box's title.
inline constexpr char kTitle[] = "Who Wants to Perlitane?";

}  // namespace game
