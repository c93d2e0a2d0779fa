// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/BoxAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QWindow>
#include <QtTest>
#include <algorithm>

BoxAnswerer::BoxAnswerer(Chooser chooser) : chooser_(std::move(chooser)) {
    schedulePoll();
}

void BoxAnswerer::schedulePoll() {
    // A timer of its own for every poll: Qt does not run a timer again before
    // its last run has returned, and a box opened while the chooser waits must
    // still be answered.
    QTimer::singleShot(5, this, &BoxAnswerer::poll);
}

BoxAnswerer::Answer BoxAnswerer::agree(const QMessageBox& box) {
    return {box.button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok};
}

void BoxAnswerer::poll() {
    schedulePoll();
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || std::count(answering_.begin(), answering_.end(), box)) return;
    if (!box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed()) return;
    // Held while it is answered: what the chooser or the answer does may run
    // this again, for a box opened meanwhile. A box still open afterwards did
    // not take its answer (a close box or a key it ignores): it is asked
    // again, as a player tries again.
    answering_.push_back(box);
    const QPointer<QMessageBox> alive(box);
    const std::optional<Answer> answer = chooser_(*box);
    if (answer && alive && box->isVisible()) give(*box, *answer);
    answering_.pop_back();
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
