// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

// Answers every message box of the program with its default button, OK or
// Yes, as a player who agrees to everything would.
class BoxAnswerer : public QObject {
    Q_OBJECT
public:
    BoxAnswerer();

private:
    void poll();
    QTimer timer_;
};
