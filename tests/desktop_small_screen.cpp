// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a screen smaller than they are at the desktop's scale: each
// opens with its title bar and its top left corner on the available area.
#include <QMessageBox>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include "quiz/frmMainQuiz2.h"
#include "start/frmStart.h"
#include "support/Desktop.h"
#include "support/GameSession.h"
#include "support/Player.h"
#include "support/TestMain.h"
#include "toolkit/Controls.h"
#include "wordlists/frmLessons.h"

using desktop::restingPlace;
using desktop::settled;
using player::button;
using player::click;

namespace {

// The area the window manager leaves to windows, in the server's pixels.
QRect workArea() {
    const QString text = desktop::run(QStringLiteral("xprop"),
                                      {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
    const auto m =
        QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(text);
    return QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                 m.captured(4).toInt());
}

}  // namespace

class DesktopSmallScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GameSession> game;

    // The window is taller than the screen, as this test needs, and its frame
    // begins on the available area.
    void verifyTitleBarOnScreen(const tk::Form& window) {
        QTRY_VERIFY(settled(window));
        const desktop::Seen s = restingPlace(window);
        const QRect area = workArea();
        QVERIFY2(s.frame.height() > area.height(), "the screen is not small for this window");
        QVERIFY2(area.contains(s.frame.topLeft()),
                 qPrintable(QStringLiteral("%1: frame at %2,%3, area %4,%5 %6x%7")
                                .arg(window.objectName())
                                .arg(s.frame.x())
                                .arg(s.frame.y())
                                .arg(area.x())
                                .arg(area.y())
                                .arg(area.width())
                                .arg(area.height())));
        if (s.frame.width() <= area.width()) QVERIFY(area.right() >= s.frame.right());
    }

private slots:
    void init() { game = std::make_unique<GameSession>(); }
    void cleanup() { game.reset(); }

    void theStartWindowOpensWithItsTitleBarOnScreen() {
        verifyTitleBarOnScreen(tk::Forms::get<frmStart>());
    }

    void theWindowsItOpensKeepTheirTitleBarsOnScreen() {
        QTRY_VERIFY(settled(tk::Forms::get<frmStart>()));
        click(button<frmStart>("cmdLessons"));
        verifyTitleBarOnScreen(tk::Forms::get<frmLessons>());
        click(button<frmLessons>("cmdFullQuiz"));
        verifyTitleBarOnScreen(tk::Forms::get<frmMainQuiz2>());
        game->boxes.answer(QMessageBox::Yes);
        click(button<frmMainQuiz2>("cmdExit"));
        verifyTitleBarOnScreen(tk::Forms::get<frmStart>());
    }
};

ZENTHAR_TEST_MAIN(DesktopSmallScreenTest)
#include "desktop_small_screen.moc"
