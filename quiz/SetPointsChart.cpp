// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/SetPointsChart.h"

#include <QStringList>

#include "quiz/SetRules.h"
#include "toolkit/Controls.h"

namespace quiz {
namespace {

constexpr qint16 kSets = 10;

}  // namespace

void showSetPoints(tk::BarChart* chart, const std::vector<qint32>& setEndScores) {
    std::vector<tk::BarChart::Bar> bars;
    QStringList spoken;
    qint32 scoreBefore = 0;
    qint32 worthBefore = 0;
    // All ten bars are pushed. Only sets that have an end score get a value and a whole; the rest
    // keep Bar's defaults.
    for (qint16 set = 1; set <= kSets; ++set) {
        tk::BarChart::Bar bar{QStringLiteral("Set %1").arg(set)};
        if (std::size_t(set) <= setEndScores.size()) {
            const qint32 worth = SetMaxScore(set);
            // SetMaxScore and the end scores are running totals, so a set's own figures are
            // differences. End scores 20 and 45 with maxima 30 and 62 make set 2 "25 of 32".
            bar.value = setEndScores[std::size_t(set - 1)] - scoreBefore;
            bar.whole = worth - worthBefore;
            spoken << QStringLiteral("Set %1: %2 of %3").arg(set).arg(bar.value).arg(bar.whole);
            scoreBefore = setEndScores[std::size_t(set - 1)];
            worthBefore = worth;
        }
        bars.push_back(bar);
    }
    chart->setBars(bars);
    chart->setAccessibleName(QStringLiteral("Points won in each set. ") +
                             spoken.join(QStringLiteral(". ")) + QLatin1Char('.'));
}

}  // namespace quiz
