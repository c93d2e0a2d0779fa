// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tk {

class OptionButton;

// Marks an answered question on its options: a right choice in lime with blue
// text; a wrong one in red with white text, and the right option revealed in
// green. Each marked caption gets its mark appended. Returns whether the right
// option is the one chosen.
bool markAnswer(OptionButton* chosen, OptionButton* right, const QString& rightMark,
                const QString& wrongMark);

}  // namespace tk
