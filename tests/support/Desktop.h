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

// The window that the X server records the window as transient for; 0 if none.
quint64 transientFor(const QWidget& window);

// Whether the window manager has the window minimised.
bool minimised(const QWidget& window);

// Runs one of the desktop's tools; its standard output, or a failed test.
QString run(const QString& program, const QStringList& arguments);

}  // namespace desktop
