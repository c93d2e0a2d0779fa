// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

namespace tk {

// Tells screen readers what the toolkit's controls are: windows, panels, radio
// options, buttons, text and pictures, with decoration left out. A control
// beneath a panel is out of a screen reader's reach, as it is out of the
// mouse's and the keys'. Safe to call more than once.
void installAccessibility();

// Has a screen reader say `text` once, at once: for what appears where the
// player's focus is not, such as an answer's feedback, the next question or a
// panel's contents. Nothing changes on screen.
void announce(QWidget* window, const QString& text);

// The texts as one announcement: sentences in order, the empty ones left out.
QString sentences(const QStringList& texts);

}  // namespace tk
