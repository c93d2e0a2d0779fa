// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <vector>

namespace tk {
class BarChart;
}

namespace quiz {

// Shows the run's sets on the chart, a bar for each of the ten: those ended
// so far filled by the points won in the set out of the points its words were
// worth, the others still to come; and says the same in words to a screen
// reader. setEndScores holds the score at the end of each set ended so far.
void showSetPoints(tk::BarChart* chart, const std::vector<qint32>& setEndScores);

}  // namespace quiz
