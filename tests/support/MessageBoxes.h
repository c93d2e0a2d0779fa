// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMessageBox>
#include <QQueue>
#include <QStringList>
#include <functional>

#include "support/BoxAnswerer.h"

// Answers the program's message boxes as a player would. While an instance
// lives, every box named "MsgBox" that becomes the active modal widget is
// recorded once it is on screen, and answered by a mouse click on the next
// queued button. With nothing queued the chooser answers, if there is one; without it an OK box
// gets OK, and a Yes/No box fails the running test and is answered No so that
// the test can go on to report it. A box may also be answered from the
// keyboard or by its close box, and after a time spent reading it.
class MessageBoxes {
public:
    void answer(QMessageBox::StandardButton button);  // queued, first in first out
    void answerByKey(Qt::Key key);                    // Return, Escape, ...
    void answerByCloseBox();
    // How long the player reads a box before answering it.
    void setReadingTime(int ms) { readingMs_ = ms; }
    // The most boxes that were on screen together.
    int mostOpenAtOnce() const { return mostOpen_; }
    using Answer = BoxAnswerer::Answer;
    // Picks the answer for every box that finds the queue empty; it may do more
    // to the box first, as a player fumbling with it does.
    using Chooser = std::function<Answer(QMessageBox&)>;
    void answerUnqueuedWith(Chooser chooser) { chooser_ = std::move(chooser); }
    int pending() const { return static_cast<int>(queue_.size()); }

    int count() const { return static_cast<int>(prompts_.size()); }
    QStringList prompts() const { return prompts_; }  // as passed to MsgBox, "\r\n" kept
    QString last() const { return prompts_.isEmpty() ? QString() : prompts_.last(); }
    QList<QMessageBox::Icon> icons() const { return icons_; }
    QStringList titles() const { return titles_; }
    // The button sets of the boxes, e.g. QMessageBox::Yes | QMessageBox::No.
    QList<QMessageBox::StandardButtons> buttonSets() const { return buttonSets_; }

private:
    std::optional<Answer> choose(QMessageBox& box);
    void record(QMessageBox& box);

    QQueue<Answer> queue_;
    int readingMs_ = 0;
    int mostOpen_ = 0;
    Chooser chooser_;
    QStringList prompts_;
    QStringList titles_;
    QList<QMessageBox::Icon> icons_;
    QList<QMessageBox::StandardButtons> buttonSets_;
    BoxAnswerer answerer_{[this](QMessageBox& box) { return choose(box); }};
};
