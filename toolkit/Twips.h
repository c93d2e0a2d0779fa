// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

#include "toolkit/Design.h"

// Positions and sizes at the toolkit's interface are twips, 15 to a pixel; a
// value is rounded to the nearest pixel when it is applied.
namespace tk {

constexpr int kTwipsPerPixel = 15;

int toPixels(double twips);
constexpr int toTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

QColor toQColor(Colour colour);
// As above, with the colour to use where the value is kDefaultColour.
QColor toQColor(Colour colour, const QColor& whenDefault);

// Geometry of a child control relative to its container, in twips.
int Left(const QWidget* w);
int Top(const QWidget* w);
int Width(const QWidget* w);
int Height(const QWidget* w);
void setLeft(QWidget* w, double twips);
void setTop(QWidget* w, double twips);
void setWidth(QWidget* w, double twips);
void setHeight(QWidget* w, double twips);
void Move(QWidget* w, double left, double top, double width, double height);

}  // namespace tk
