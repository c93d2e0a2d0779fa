// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

// What a player does to the game's windows, for the window tests.
namespace player {

// A left click in the middle of the button; a hidden or disabled button fails
// the running test, since the player could not click it.
void click(QAbstractButton* button);

// A double click as a window system delivers it: press, release, and a second
// press and release at the same point, the second press reported as a double
// click, each going to whatever is under the pointer when it arrives. If the
// first click raises a message box, the second half is already on its way and
// reaches the windows while the box is open: whoever answers boxes calls
// deliverHeldInput() before answering.
void doubleClick(QWidget* control, QPoint pos = QPoint());
void deliverHeldInput();

// A key typed on the keyboard: it goes to the window that has the keyboard,
// through the window system, so a message box keeps it from the window beneath.
void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             const QString& text = QString());

// The close box of the window, delivered the way the window system delivers
// it; fails the running test if the window is not on screen.
void closeBox(tk::Form& window);

// Makes the window the active one, as a desktop does when a message box
// closes (the offscreen platform activates none); false if it does not become
// active within the time.
bool activate(QWidget& window, int timeoutMs = 5000);

// Pointer movement over a control, or over the window's bare surface at pos.
void pointAt(QWidget* control);
void pointAtSurface(tk::Form& window, QPoint pos);

// The command button of that name on the window of type F, loading it if need be.
template <class F>
tk::CommandButton* button(const char* name) {
    return tk::Forms::get<F>().template control<tk::CommandButton>(name);
}

// The loaded window of type F, or nullptr.
template <class F>
F* loaded() {
    return tk::Forms::isLoaded<F>() ? &tk::Forms::get<F>() : nullptr;
}

}  // namespace player
