// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QWindow>
#include <QtTest>
#include <algorithm>

#include "support/Player.h"

MessageBoxes::MessageBoxes() {
    connect(&timer_, &QTimer::timeout, this, &MessageBoxes::poll);
    timer_.start(5);
}

MessageBoxes::~MessageBoxes() = default;

void MessageBoxes::answer(QMessageBox::StandardButton button) {
    queue_.enqueue({button});
}

void MessageBoxes::answerByKey(Qt::Key key) {
    queue_.enqueue({QMessageBox::NoButton, key});
}

void MessageBoxes::answerByCloseBox() {
    queue_.enqueue({QMessageBox::NoButton, Qt::Key_unknown, true});
}

void MessageBoxes::poll() {
    int open = 0;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<const QMessageBox*>(w) && w->isVisible()) ++open;
    mostOpen_ = std::max(mostOpen_, open);

    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box == answering_ || box->objectName() != QLatin1String("MsgBox")) return;
    // A player answers only a box that is on screen; under a window manager
    // it is mapped some time after it is shown.
    if (!box->windowHandle() || !box->windowHandle()->isExposed()) return;
    // Seen once, when it comes up; a box on top of it does not make it new again.
    if (!box->property("seenAt").isValid()) {
        box->setProperty("seenAt", QDateTime::currentMSecsSinceEpoch());
        player::deliverHeldInput();
        record(box);
    }
    if (QDateTime::currentMSecsSinceEpoch() - box->property("seenAt").toLongLong() < readingMs_)
        return;
    answering_ = box;

    Answer answer{QMessageBox::Ok};
    if (!queue_.isEmpty()) {
        answer = queue_.dequeue();
    } else if (chooser_) {
        answer = chooser_(*box);
        if (!box->isVisible()) return;  // fumbling with it answered it already
    } else if (!box->button(QMessageBox::Ok)) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected message box with no answer queued: ") +
                                box->property("prompt").toString()),
                     __FILE__, __LINE__);
        answer.button = QMessageBox::No;
    }
    give(box, answer);
}

void MessageBoxes::record(QMessageBox* box) {
    const QVariant prompt = box->property("prompt");
    prompts_.append(prompt.isValid() ? prompt.toString() : box->text());
    titles_.append(box->windowTitle());
    icons_.append(box->icon());
    buttonSets_.append(box->standardButtons());
}

void MessageBoxes::give(QMessageBox* box, const Answer& answer) {
    if (answer.closeBox) {
        box->windowHandle()->close();
        return;
    }
    if (answer.key != Qt::Key_unknown) {
        QTest::keyClick(box->windowHandle(), answer.key);
        return;
    }
    QAbstractButton* button = box->button(answer.button);
    if (!button) {
        QTest::qFail(qPrintable(QStringLiteral("the message box has no such button: ") +
                                box->property("prompt").toString()),
                     __FILE__, __LINE__);
        button = box->buttons().first();
    }
    QTest::mouseClick(button, Qt::LeftButton);
}
