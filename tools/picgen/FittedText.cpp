// SPDX-License-Identifier: GPL-3.0-or-later
#include "FittedText.h"

#include <QTextLayout>
#include <cmath>
#include <vector>

#include "Fonts.h"
#include "Ink.h"

namespace picgen {
namespace {

constexpr int kSmallestPx = 5;
// Marked words are drawn in this, then given their colour with the rest.
const QColor kMarkInk(255, 200, 0);

// Lays the text out at one size; false if a line is wider or the whole
// taller than the box.
bool layOut(QTextLayout& layout, const QRectF& box, qreal& height) {
    layout.beginLayout();
    height = 0;
    bool fits = true;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
        if (line.naturalTextWidth() > box.width() + 0.01) fits = false;
    }
    layout.endLayout();
    return fits && height <= box.height() + 0.01;
}

}  // namespace

namespace {

QTextOption wrapOption(const TextStyle& style) {
    QTextOption option;
    option.setTextDirection(style.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setAlignment(style.align | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WordWrap);
    return option;
}

}  // namespace

int drawFitted(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style) {
    if (text.isEmpty()) return style.largestPx;
    requireGlyphs(text, makeFont(style.family, style.largestPx, style.bold, style.italic));
    for (int px = style.largestPx;; --px) {
        QTextLayout layout(text, makeFont(style.family, px, style.bold, style.italic));
        layout.setTextOption(wrapOption(style));
        qreal height = 0;
        if (layOut(layout, box, height) || px == kSmallestPx) {
            painter.save();
            painter.setPen(style.colour);
            layout.draw(&painter, QPointF(box.left(), box.top() + (box.height() - height) / 2));
            painter.restore();
            return px;
        }
    }
}

bool fitsAt(const QSizeF& box, const QString& text, const TextStyle& style, int px) {
    if (text.isEmpty()) return true;
    QTextLayout layout(text, makeFont(style.family, px, style.bold, style.italic));
    layout.setTextOption(wrapOption(style));
    qreal height = 0;
    return layOut(layout, QRectF(QPointF(), box), height);
}

namespace {

// The text's ink at one size in the fewest lines that fit, or the ink of the
// most lines when none fits. Lines are chosen at `scale` 1 and drawn at
// `scale` times the pixels, so that every scale breaks them alike.
QImage scriptInk(const QSizeF& box, const QString& text, const QString& family, int px,
                 int maxLines, const QList<vocabulary::TextSpan>& marked, bool& fits,
                 int scale = 1) {
    const QFont font = makeFont(family, px);
    QList<PhraseLine> lines;
    QImage ink;
    for (int count = 1; count <= maxLines; ++count) {
        lines = phraseLines(text, marked, kMarkInk, count, font);
        QVector<QImage> inks;
        for (const PhraseLine& line : lines)
            inks << inkLine({line.text}, font, 0, true, line.colours);
        ink = stackLines(inks, std::max(1, px / 8));
        fits = ink.width() <= box.width() && ink.height() <= box.height();
        if (fits) break;
    }
    if (scale == 1) return ink;
    const QFont drawn = makeFont(family, px * scale);
    QVector<QImage> inks;
    for (const PhraseLine& line : lines) inks << inkLine({line.text}, drawn, 0, true, line.colours);
    ink = stackLines(inks, std::max(1, px / 8) * scale);
    ink.setDevicePixelRatio(scale);
    return ink;
}

}  // namespace

int scriptFitSize(const QSizeF& box, const QString& text, const QString& family, int largestPx,
                  int maxLines, const QList<vocabulary::TextSpan>& marked) {
    if (text.trimmed().isEmpty()) return largestPx;
    for (int px = largestPx; px > kSmallestPx; --px) {
        bool fits = false;
        scriptInk(box, text, family, px, maxLines, marked, fits);
        if (fits) return px;
    }
    return kSmallestPx;
}

void drawScript(QPainter& painter, const QRectF& box, const QString& text, const QString& family,
                int px, const QColor& colour, int maxLines,
                const QList<vocabulary::TextSpan>& marked, const QColor& markColour) {
    if (text.trimmed().isEmpty()) return;
    bool fits = false;
    const int scale = int(painter.device()->devicePixelRatio());
    const QImage ink = scriptInk(box.size(), text, family, px, maxLines, marked, fits, scale);
    const QSizeF size = ink.deviceIndependentSize();
    // On whole pixels of the device, so that the script's edges stay as drawn.
    const auto snapped = [scale](qreal v) { return std::round(v * scale) / scale; };
    painter.drawImage(QPointF(snapped(box.left() + (box.width() - size.width()) / 2),
                              snapped(box.top() + (box.height() - size.height()) / 2)),
                      tinted(ink, colour, markColour));
}

}  // namespace picgen
