// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

class QWidget;

// The first opening of the other windows waits mostly for their fonts, the
// glyphs of their texts and the picture decoder. While the start window waits
// for the player, these are made ready in steps of a millisecond or two on the
// idle event loop, so that a click in between waits no longer than one step.
// They begin once the start window has painted, which therefore comes no
// later, and stop for good when it is hidden or goes.
class IdlePreparation : public QObject {
    Q_OBJECT
public:
    // Lives as long as `start`, its child.
    explicit IdlePreparation(QWidget& start);

    int stepCount() const { return static_cast<int>(steps_.size()); }
    int stepsDone() const { return done_; }
    bool running() const { return timer_.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step();

    QWidget& start_;
    std::vector<std::function<void()>> steps_;
    int done_ = 0;
    QTimer timer_;
};
