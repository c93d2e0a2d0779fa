// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace wordlists {

// What page n (1 to 15) of the word lists is about, as a screen reader says it:
// "Word List 5: prepositions with attached pronouns". Throws std::out_of_range
// for any other n.
QString listPageName(int n);

// The group list n (1 to 15) teaches, as running text names it: "prepositions
// with attached pronouns". Throws std::out_of_range for any other n.
QString listTheme(int n);

}  // namespace wordlists
