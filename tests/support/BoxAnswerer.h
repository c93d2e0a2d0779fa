// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QObject>
#include <functional>
#include <optional>
#include <vector>

// Answers message boxes as a player would, for the tests, the screenshots and
// the benchmarks alike: a box that becomes the active modal widget is answered
// once it is on screen (under a window manager it is mapped some time after
// it is shown), with what the chooser picks for it.
class BoxAnswerer : public QObject {
    Q_OBJECT
public:
    // A click on a button, a key typed into the box, or its close box.
    struct Answer {
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        Qt::Key key = Qt::Key_unknown;  // instead of a button, when set
        bool closeBox = false;
    };
    // Asked again and again while the box waits; no answer yet leaves it
    // waiting. It may also answer the box itself, as a fumbling player does.
    using Chooser = std::function<std::optional<Answer>(QMessageBox&)>;

    explicit BoxAnswerer(Chooser chooser);
    // Yes where a box asks, OK where it only informs.
    static Answer agree(const QMessageBox& box);
    static void give(QMessageBox& box, const Answer& answer);

private:
    void schedulePoll();
    void poll();
    Chooser chooser_;
    std::vector<const QMessageBox*> answering_;
};
