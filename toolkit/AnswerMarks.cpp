// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/AnswerMarks.h"

#include "toolkit/Controls.h"
#include "toolkit/Palette.h"

namespace tk {

bool markAnswer(OptionButton* chosen, OptionButton* right, const QString& rightMark,
                const QString& wrongMark) {
    // The right option still selected means the player chose it, so only that option is marked and
    // `chosen` is left as it is.
    if (right->value()) {
        right->setBackColor(kLime);
        right->setForeColor(rgb(0, 0, 255));
        right->setCaption(right->caption() + rightMark);
        return true;
    }
    // Captions grow by their marks each time, so marking the same options twice appends the marks
    // twice.
    chosen->setBackColor(rgb(255, 0, 0));
    chosen->setForeColor(rgb(255, 255, 255));
    chosen->setCaption(chosen->caption() + wrongMark);
    right->setBackStyle(BackStyle::Opaque);
    right->setBackColor(rgb(0, 255, 0));
    right->setCaption(right->caption() + rightMark);
    return false;
}

}  // namespace tk
