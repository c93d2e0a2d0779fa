// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>

namespace game {

// The keys of a question with four options: 1 to 4 choose an option from the
// top, n goes on. On an Arabic keyboard layout the digit keys can send the
// Arabic-Indic digits and the N key sends alef maksura; they count as the keys
// they stand on.

// The option a typed character chooses, 0 to 3, or -1 for none.
int optionForKey(QChar typed);

// Whether a typed character asks for the next question.
bool isNextKey(QChar typed);

}  // namespace game
