#include "support/Player.h"

#include <QApplication>
#include <QWindow>
#include <QtTest>

namespace player {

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
    if (window.childAt(pos)) {
        QTest::qFail("the point is over a control", __FILE__, __LINE__);
        return;
    }
    QTest::mouseMove(&window, pos);
}

}  // namespace player
