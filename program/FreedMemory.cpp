// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/FreedMemory.h"

#include <QCoreApplication>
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
    static QTimer* timer = [] {
        auto* t = new QTimer(qApp);
        t->setSingleShot(true);
        QObject::connect(t, &QTimer::timeout, [] { malloc_trim(0); });
        return t;
    }();
    timer->start(kAfterMillis);
#endif
}

}  // namespace

void returnFreedMemoryAfter(QObject& window) {
    QObject::connect(&window, &QObject::destroyed, trimSoon);
}
