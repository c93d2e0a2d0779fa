// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

// Saves what a window shows, without its frame, as <out-dir>/<name>.png.
class Camera {
public:
    explicit Camera(const QString& outDir);
    void shoot(QWidget& window, const QString& name);
    int count() const { return count_; }

private:
    QString outDir_;
    int count_ = 0;
};
