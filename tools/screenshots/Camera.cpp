// SPDX-License-Identifier: GPL-3.0-or-later
#include "Camera.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>
#include <stdexcept>

// Throws at construction if the directory, parents included, cannot be made, before any picture is
// taken.
Camera::Camera(const QString& outDir) : outDir_(outDir) {
    if (!QDir().mkpath(outDir)) throw std::runtime_error("cannot create " + outDir.toStdString());
}

void Camera::shoot(QWidget& window, const QString& name) {
    // Pending paint and layout events are handled first, so the grab shows the window's latest
    // state.
    QApplication::processEvents();
    const QString path = QDir(outDir_).filePath(name + QStringLiteral(".png"));
    if (!window.isVisible()) throw std::logic_error(name.toStdString() + ": window not on screen");
    if (!window.grab().save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
    std::printf("%s\n", qPrintable(path));
    // count_ rises only after a successful save, so count() is the number of files written.
    ++count_;
}
