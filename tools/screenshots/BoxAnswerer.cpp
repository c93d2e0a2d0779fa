// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoxAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

// The timer keeps firing inside a modal box's own event loop, so each box shown is answered about
// 10 ms later.
BoxAnswerer::BoxAnswerer() {
    connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::poll);
    timer_.start(10);
}

void BoxAnswerer::poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    // Yes is preferred over OK; a box with neither button stays open.
    QAbstractButton* agree = box->button(QMessageBox::Yes);
    if (!agree) agree = box->button(QMessageBox::Ok);
    if (agree) agree->click();
}
