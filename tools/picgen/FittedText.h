// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "vocabulary/ArabicContent.h"

namespace picgen {

struct TextStyle {
    QString family;
    int largestPx = 12;
    bool bold = false;
    bool italic = false;
    bool rightToLeft = false;
    Qt::Alignment align = Qt::AlignLeft;  // horizontal; text is always centred vertically
    QColor colour = Qt::black;
};

// Draws the text wrapped at word boundaries into the box, at the largest
// whole pixel size up to style.largestPx whose lines all fit: text shrinks,
// it is never cut. Returns the size used.
int drawFitted(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style);
// Whether the text, wrapped so, fits the box at `px`.
bool fitsAt(const QSizeF& box, const QString& text, const TextStyle& style, int px);

// Arabic is fitted by its ink rather than by the font's line height, whose
// room for stacked marks would leave the script needlessly small. The text
// takes up to `maxLines` balanced lines.
//
// The largest pixel size up to largestPx at which the text fits the box,
// with the underlines of its `marked` stretches.
int scriptFitSize(const QSizeF& box, const QString& text, const QString& family, int largestPx,
                  int maxLines, const QList<vocabulary::TextSpan>& marked = {});
// Draws the text centred in the box at that size, in the fewest lines that fit;
// the `marked` stretches in `markColour`.
void drawScript(QPainter& painter, const QRectF& box, const QString& text, const QString& family,
                int px, const QColor& colour, int maxLines,
                const QList<vocabulary::TextSpan>& marked = {}, const QColor& markColour = {});

}  // namespace picgen
