// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/BoxAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWindow>
#include <QtTest>

BoxAnswerer::BoxAnswerer(Chooser chooser) : chooser_(std::move(chooser)) {
    connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::poll);
    timer_.start(5);
}

BoxAnswerer::Answer BoxAnswerer::agree(const QMessageBox& box) {
    return {box.button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok};
}

void BoxAnswerer::poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box == answering_) return;
    if (!box->windowHandle() || !box->windowHandle()->isExposed()) return;
    // Held while the chooser runs: what it does may run this again.
    answering_ = box;
    const std::optional<Answer> answer = chooser_(*box);
    if (!answer) {
        answering_ = nullptr;
        return;
    }
    if (answering_ && box->isVisible()) give(*box, *answer);
}

void BoxAnswerer::give(QMessageBox& box, const Answer& answer) {
    if (answer.closeBox) {
        box.windowHandle()->close();
        return;
    }
    if (answer.key != Qt::Key_unknown) {
        QTest::keyClick(box.windowHandle(), answer.key);
        return;
    }
    QAbstractButton* button = box.button(answer.button);
    if (!button) {
        QTest::qFail(qPrintable(QStringLiteral("the message box has no such button: ") +
                                box.property("prompt").toString()),
                     __FILE__, __LINE__);
        button = box.buttons().first();
    }
    QTest::mouseClick(button, Qt::LeftButton);
}
