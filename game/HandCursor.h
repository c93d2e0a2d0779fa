// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace game {

// The hand the pointer becomes over the options that teach it can be clicked.
inline constexpr char kHandCursor[] = ":/assets/hand.cur";

}  // namespace game
