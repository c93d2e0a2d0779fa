// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QRect>

#include "Fonts.h"

namespace picgen {

// What the two window pictures share: the maker's web address, the gold and the title banner.
extern const char* const kWebAddress;
extern const QColor kGold;         // of frames and ornaments
extern const QColor kGoldOnPaper;  // the same gold, deep enough to read on a light page

// Title banner: a framed green ribbon with the title over the web address.
void drawTitleBanner(QPainter& p, const QRect& box, const Fonts& fonts, int titlePx, int addressPx);

// Double frame in gold and lime just inside the picture's edge.
void drawBorder(QPainter& p, const QRect& picture);

// A rosette of eight petals around a small boss.
void drawRosette(QPainter& p, QPointF centre, qreal radius);

// Outline of a star of `points` points.
QPolygonF starPolygon(QPointF centre, qreal outer, qreal inner, int points, qreal turn = 0);

// Faint lattice of eight-pointed stars over the box.
void drawStarLattice(QPainter& p, const QRect& box, int spacing, const QColor& colour);

}  // namespace picgen
