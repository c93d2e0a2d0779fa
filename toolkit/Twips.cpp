// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Twips.h"

#include <QApplication>
#include <QPalette>
#include <cmath>

namespace tk {

// Ties go to the even pixel, as every other conversion of the program does.
int toPixels(double twips) {
    // A tie is half a pixel: 7.5 twips gives 0 pixels, 22.5 twips gives 2.
    return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel));
}

// The system colours are tested first, so they match whatever their values and are read from the
// application palette at each call. Any other value up to 0xFFFFFF is taken as red in bits 16 to
// 23, green in 8 to 15 and blue in 0 to 7.
QColor toQColor(Colour colour) {
    const QPalette palette = QApplication::palette();
    switch (colour) {
        case kSysButtonText:
            return palette.color(QPalette::ButtonText);
        case kSysButtonFace:
            return palette.color(QPalette::Button);
        case kSysWindowText:
            return palette.color(QPalette::WindowText);
        case kSysWindow:
            return palette.color(QPalette::Base);
        default:
            break;
    }
    if (colour > 0xFFFFFFu) return QColor();  // kDefaultColour: the control's own style decides
    return QColor((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

// Callers pass the palette's current colour, so the default leaves it as it is.
QColor toQColor(Colour colour, const QColor& whenDefault) {
    const QColor c = toQColor(colour);
    return c.isValid() ? c : whenDefault;
}

// Read back as whole pixels times 15: after setLeft(w, 100), 100 / 15 is about 6.67, which rounds
// to 7 pixels, so Left gives 105.
int Left(const QWidget* w) {
    return toTwips(w->x());
}
int Top(const QWidget* w) {
    return toTwips(w->y());
}
int Width(const QWidget* w) {
    return toTwips(w->width());
}
int Height(const QWidget* w) {
    return toTwips(w->height());
}

// Each setter rounds only its own value and keeps the other coordinate in pixels as it stands.
void setLeft(QWidget* w, double twips) {
    w->move(toPixels(twips), w->y());
}
void setTop(QWidget* w, double twips) {
    w->move(w->x(), toPixels(twips));
}
void setWidth(QWidget* w, double twips) {
    w->resize(toPixels(twips), w->height());
}
void setHeight(QWidget* w, double twips) {
    w->resize(w->width(), toPixels(twips));
}

// All four values are rounded separately and applied in one setGeometry call.
void Move(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

}  // namespace tk
