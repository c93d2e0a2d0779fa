// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QStringList>
#include <QWidget>

// What the X server and its window manager say about a window, read with the
// desktop's own tools rather than asked of Qt: where the player sees it.
namespace desktop {

struct Seen {
    bool viewable = false;
    QRect client;  // in screen pixels
    QRect frame;   // client plus the frame the window manager drew
};

Seen seen(const QWidget& window);

// On screen, framed by the window manager, and drawn.
bool settled(const QWidget& window);

// Where the window rests once it has stood still for a moment.
Seen restingPlace(const QWidget& window);

// Waits until the window manager has framed the window, it stands still and
// Qt sees it where the X server shows it, as a player would look at it before
// reading its place; false if that never happens. At once off the desktop.
bool waitTillPlaced(const QWidget& window);

// What is wrong with where a message box stands: not owned by the window, or
// off its centre by more than a rounding; empty when it is right.
QString placementOfBox(const QWidget& box, const QWidget& owner);

// Whether the window manager says it supports the hint (_NET_SUPPORTED).
bool supports(const QString& hint);

// Whether the window manager has the window minimised.
bool minimised(const QWidget& window);

// Runs one of the desktop's tools; its standard output, or a failed test.
QString run(const QString& program, const QStringList& arguments);

}  // namespace desktop
