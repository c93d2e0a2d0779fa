// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

// Answers every message box of the program with Yes, or OK where it only
// informs, as a player who agrees to everything would; a box that could end
// the run has No as its default, so the default is not the answer.
class BoxAnswerer : public QObject {
    Q_OBJECT
public:
    BoxAnswerer();

private:
    void poll();
    QTimer timer_;
};
