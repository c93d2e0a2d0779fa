#include "support/MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QtTest>

MessageBoxes::MessageBoxes() {
    connect(&timer_, &QTimer::timeout, this, &MessageBoxes::poll);
    timer_.start(5);
}

MessageBoxes::~MessageBoxes() = default;

void MessageBoxes::answer(QMessageBox::StandardButton button) {
    queue_.enqueue(button);
}

void MessageBoxes::poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box == answering_ || box->objectName() != QLatin1String("MsgBox")) return;
    answering_ = box;

    const QVariant prompt = box->property("prompt");
    prompts_.append(prompt.isValid() ? prompt.toString() : box->text());
    titles_.append(box->windowTitle());
    icons_.append(box->icon());
    buttonSets_.append(box->standardButtons());

    QMessageBox::StandardButton choice = QMessageBox::Ok;
    if (!queue_.isEmpty()) {
        choice = queue_.dequeue();
    } else if (chooser_) {
        choice = chooser_(box->standardButtons());
    } else if (!box->button(QMessageBox::Ok)) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected message box with no answer queued: ") +
                                prompts_.last()),
                     __FILE__, __LINE__);
        choice = QMessageBox::No;
    }
    QAbstractButton* button = box->button(choice);
    if (!button) {
        QTest::qFail(
            qPrintable(QStringLiteral("the message box has no such button: ") + prompts_.last()),
            __FILE__, __LINE__);
        button = box->buttons().first();
    }
    QTest::mouseClick(button, Qt::LeftButton);
}
