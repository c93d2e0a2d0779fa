// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "toolkit/Controls.h"
#include "toolkit/Twips.h"

namespace tk {
namespace {

constexpr double kBarShare = 0.5;  // of each bar's slot; the rest is the gap
constexpr int kTextGap = 2;
constexpr double kDimmed = 0.45;
constexpr int kEmptyShade = 60;  // alpha of the black behind a bar's empty part

// Whole percent, never rounded up to a full bar that is not full.
QString percent(qint64 value, qint64 whole) {
    // Integer division truncates, so 199 of 200 gives 99%, not 100%. The clamp holds values above
    // their whole at 100% and negative ones at 0%. The paint event calls this only when the whole
    // is above zero.
    return QString::number(std::clamp<qint64>(value * 100 / whole, 0, 100)) + QLatin1Char('%');
}

}  // namespace

BarChart::BarChart(QWidget* parent) : QWidget(parent) {
    // Clicks pass through the chart to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BarChart::setBars(const std::vector<Bar>& bars) {
    bars_ = bars;
    // The chart keeps its own copy of the bars and repaints later.
    update();
}

void BarChart::setForeColor(Colour c) {
    fore_ = c;
    update();
}

void BarChart::setBackColor(Colour c) {
    back_ = c;
    update();
}

void BarChart::paintEvent(QPaintEvent*) {
    // With no bars nothing is drawn, and the slot width below is never divided by a zero count.
    if (bars_.empty()) return;
    QPainter painter(this);
    const QColor fore = toQColor(fore_, palette().color(QPalette::WindowText));
    const QColor fill = toQColor(back_, palette().color(QPalette::Highlight));
    QColor dim = fore;
    dim.setAlphaF(kDimmed);

    // One text line sits above each column for its percent and one below for its caption, each
    // kTextGap away from the column.
    const int line = fontMetrics().height();
    const double top = line + kTextGap;
    const double bottom = height() - line - kTextGap;
    // For example, a width of 300 with 4 bars gives slots of 75 and bars round(37.5) = 38 wide;
    // the second bar starts at round(75 + 18.5) = 94.
    const double slot = double(width()) / double(bars_.size());
    const double barWidth = std::round(slot * kBarShare);
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        const Bar& bar = bars_[i];
        const double slotLeft = std::round(double(i) * slot);
        const double left = std::round(slotLeft + (slot - barWidth) / 2);
        const QRectF column(left, top, barWidth, bottom - top);
        // A whole of zero or less draws a dotted outline and a dimmed caption, with no fill and no
        // percent.
        const bool shown = bar.whole > 0;
        painter.setPen(shown ? fore : dim);
        painter.drawText(QRectF(slotLeft, bottom + kTextGap, slot, line),
                         Qt::AlignHCenter | Qt::AlignTop, bar.caption);
        if (!shown) {
            painter.setPen(QPen(dim, 1, Qt::DotLine));
            painter.drawRect(column.adjusted(0.5, 0.5, -0.5, -0.5));
            continue;
        }
        // For example, a column 100 high with a value of 1 of 3 fills round(33.3) = 33 pixels from
        // the bottom.
        const double share = std::clamp(double(bar.value) / double(bar.whole), 0.0, 1.0);
        const double filled = std::round(column.height() * share);
        // The whole column is shaded first, and the filled part is then painted over it from the
        // bottom.
        painter.fillRect(column, QColor(0, 0, 0, kEmptyShade));
        painter.fillRect(QRectF(left, bottom - filled, barWidth, filled), fill);
        // Through the middle of the edge pixels, whole on every side at any scale.
        painter.setPen(QPen(fore, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(column.adjusted(0.5, 0.5, -0.5, -0.5));
        painter.drawText(QRectF(slotLeft, 0, slot, line), Qt::AlignHCenter | Qt::AlignBottom,
                         percent(bar.value, bar.whole));
    }
}

}  // namespace tk
