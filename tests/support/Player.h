#pragma once

#include <QAbstractButton>

#include "toolkit/Form.h"

// What a player does to the game's windows, for the window tests.
namespace player {

// A left click in the middle of the button; a hidden or disabled button fails
// the running test, since the player could not click it.
void click(QAbstractButton* button);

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

// The loaded window of type F, or nullptr.
template <class F>
F* loaded() {
    return tk::Forms::isLoaded<F>() ? &tk::Forms::get<F>() : nullptr;
}

}  // namespace player
