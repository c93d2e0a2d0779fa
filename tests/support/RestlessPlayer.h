// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <random>

#include "support/MessageBoxes.h"

class QWidget;

namespace tk {
class Form;
}

// A player who never sits still: every step is one thing a player could do to
// the windows on screen, drawn from the generator it is given. It clicks
// wherever a control or a bare surface is, types to whatever has the focus,
// moves the pointer about and presses close boxes. It double-clicks, presses
// access keys, and fumbles with message boxes: keys typed into them, clicks on
// the window beneath, a while spent reading, and answers by a button, Return,
// Escape or the close box.
class RestlessPlayer {
public:
    explicit RestlessPlayer(std::mt19937& rng) : rng_(rng) {}

    // A new life of the program finds the player in a new mood, which also
    // turns now and then: restless, keen to get on (the buttons that leave a
    // window tempt less than those that lead on), devoted to the quiz (hardly
    // ever leaving it), or fond of the word lists (paging on through them).
    QString newLife();

    // Does one thing and says what it was; nothing when no window is on screen.
    QString step();

    // Does what it likes to an open box and says how it answers it; what it
    // did is added to `done`.
    MessageBoxes::Answer answerBox(QMessageBox& box, QStringList& done);

private:
    QString click(tk::Form& window);
    QString doubleClick(tk::Form& window);
    QString keyThenClick(tk::Form& window);
    QWidget* aim(tk::Form& window, QPoint& pos);
    QString clickSurface(tk::Form& window);
    QString type(tk::Form& window);
    QString type(tk::Form& window, Qt::Key key, Qt::KeyboardModifiers modifiers,
                 const QString& text = QString());
    QString move(tk::Form& window);
    QString closeBox(tk::Form& window);

    QString newMood();
    double weight(const QWidget& control) const;
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    QPoint pointIn(const QWidget& w);
    bool surfacePoint(tk::Form& window, QPoint& pos);

    std::mt19937& rng_;
    enum class Mood { Restless, Keen, Devoted, Reader };
    Mood mood_ = Mood::Restless;
};
