// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>

#include "toolkit/Controls.h"

namespace tk {

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
}

// Ties go to the even step; a value outside the range is held at its end, as
// QProgressBar would otherwise ignore it and keep showing the old value.
void ProgressBar::setValueF(float value) {
    const int step = static_cast<int>(std::nearbyint(value));
    setValue(std::clamp(step, minimum(), maximum()));
}

}  // namespace tk
