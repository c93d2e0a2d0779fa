// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/FreedMemory.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Long enough for the next window to be painted first; the trim walks the
// whole heap.
constexpr int kAfterMillis = 300;

void trimSoon() {
#ifdef __GLIBC__
    // Gone with the application; a window deleted after it trims nothing.
    static QPointer<QTimer> timer;
    if (!timer) {
        if (!qApp) return;
        timer = new QTimer(qApp);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, [] { malloc_trim(0); });
    }
    timer->start(kAfterMillis);
#endif
}

}  // namespace

void returnFreedMemoryAfter(QObject& window) {
    QObject::connect(&window, &QObject::destroyed, trimSoon);
}
