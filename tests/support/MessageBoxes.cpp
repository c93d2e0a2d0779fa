// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MessageBoxes.h"

#include <QApplication>
#include <QDateTime>
#include <QtTest>
#include <algorithm>

#include "support/Player.h"

void MessageBoxes::answer(QMessageBox::StandardButton button) {
    // Each queued answer is used by exactly one box, in the order the answers were queued.
    queue_.enqueue({button});
}

void MessageBoxes::answerByKey(Qt::Key key) {
    queue_.enqueue({QMessageBox::NoButton, key});
}

void MessageBoxes::answerByCloseBox() {
    queue_.enqueue({QMessageBox::NoButton, Qt::Key_unknown, true});
}

// It may be called for the same box many times; std::nullopt means the box is not answered yet.
// Every call counts the visible boxes for mostOpenAtOnce.
std::optional<MessageBoxes::Answer> MessageBoxes::choose(QMessageBox& box) {
    int open = 0;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<const QMessageBox*>(w) && w->isVisible()) ++open;
    mostOpen_ = std::max(mostOpen_, open);

    // Boxes with other names are counted above but left unanswered here.
    if (box.objectName() != QLatin1String("MsgBox")) return std::nullopt;
    // Seen once, when it comes up; a box on top of it does not make it new again.
    if (!box.property("seenAt").isValid()) {
        box.setProperty("seenAt", QDateTime::currentMSecsSinceEpoch());
        // Held input goes out as soon as the box appears, so the second half of a double click
        // reaches the windows while the box is open.
        player::deliverHeldInput();
        record(box);
    }
    // With a reading time of 0, the first call already answers.
    if (QDateTime::currentMSecsSinceEpoch() - box.property("seenAt").toLongLong() < readingMs_)
        return std::nullopt;

    if (!queue_.isEmpty()) return queue_.dequeue();
    if (chooser_) return chooser_(box);
    if (!box.button(QMessageBox::Ok)) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected message box with no answer queued: ") +
                                box.property("prompt").toString()),
                     __FILE__, __LINE__);
        return Answer{QMessageBox::No};
    }
    return Answer{QMessageBox::Ok};
}

void MessageBoxes::record(QMessageBox& box) {
    const QVariant prompt = box.property("prompt");
    // The "prompt" property is preferred; the box text is used only when the property is not set.
    prompts_.append(prompt.isValid() ? prompt.toString() : box.text());
    titles_.append(box.windowTitle());
    icons_.append(box.icon());
    buttonSets_.append(box.standardButtons());
}
