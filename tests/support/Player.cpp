// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Player.h"

#include <QApplication>
#include <QPointer>
#include <QStyleHints>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <vector>

namespace player {

namespace {

// Input that doubleClick holds back until a box appears or it finishes; deliverHeldInput empties
// the list.
std::vector<std::function<void()>> heldInput;

}  // namespace

void doubleClick(QWidget* control, QPoint pos) {
    // A null pos means the centre, so the exact corner (0,0) cannot be the target.
    if (pos.isNull()) pos = control->rect().center();
    QPointer<QWindow> window = control->window()->windowHandle();
    if (!window) {
        QTest::qFail("the control is on no window", __FILE__, __LINE__);
        return;
    }
    // The point is mapped through global coordinates to the position in the top-level window that
    // the window system reports.
    const QPointF local = window->mapFromGlobal(control->mapToGlobal(pos));
    const QPointF global = window->mapToGlobal(local);
    // Both presses within the double-click time, and the next input well after it.
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // With an interval of 400 and a last stamp of 1000, the clicks are stamped 1401 and 1501, and
    // the next input comes after 1902.
    QTest::lastMouseTimestamp += interval + 1;
    const int first = QTest::lastMouseTimestamp;
    const int second = first + interval / 4;
    QTest::lastMouseTimestamp = second + interval + 1;
    // The window is checked again before each event, because the press may close or destroy it.
    auto click = [window, local, global](int stamp) {
        if (!window) return;
        qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton,
                            QEvent::MouseButtonPress, {}, stamp);
        if (!window) return;
        qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, {}, stamp);
    };
    // The second click is held back, so if the first click raised a box, whoever answers the box
    // delivers it while the box is open.
    heldInput.push_back([click, second] { click(second); });
    click(first);
    // If no box came up, the second click goes out here.
    deliverHeldInput();
    QApplication::processEvents();
}

void deliverHeldInput() {
    std::vector<std::function<void()>> input;
    // Swapping the list out first means that a call made during delivery finds it empty, so each
    // held input runs once.
    input.swap(heldInput);
    for (const auto& deliver : input) deliver();
}

void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QWindow* window = QGuiApplication::focusWindow();
    if (!window) {
        QTest::qFail("no window has the keyboard", __FILE__, __LINE__);
        return;
    }
    QTest::sendKeyEvent(QTest::Click, window, key, text, modifiers);
    QApplication::processEvents();
}

void click(QAbstractButton* button) {
    if (!button->isVisible() || !button->isEnabled()) {
        QTest::qFail(qPrintable(QStringLiteral("the player cannot click ") + button->objectName()),
                     __FILE__, __LINE__);
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

void closeBox(tk::Form& window) {
    if (!window.isVisible() || !window.windowHandle()) {
        QTest::qFail(qPrintable(window.objectName() + QStringLiteral(" is not on screen")),
                     __FILE__, __LINE__);
        return;
    }
    window.windowHandle()->close();
}

bool activate(QWidget& window, int timeoutMs) {
    if (QApplication::activeWindow() == &window) return true;
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window, timeoutMs);
}

void pointAt(QWidget* control) {
    QTest::mouseMove(control, control->rect().center());
}

void pointAtSurface(tk::Form& window, QPoint pos) {
    // childAt finds any child at the point, so the point must lie on the window's bare surface.
    if (window.childAt(pos)) {
        QTest::qFail("the point is over a control", __FILE__, __LINE__);
        return;
    }
    QTest::mouseMove(&window, pos);
}

}  // namespace player
