// SPDX-License-Identifier: GPL-3.0-or-later
// The windows as a player meets them on a desktop with a window manager:
// where they appear, where their boxes appear, and what stays in reach.
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "quiz/frmMainQuiz2.h"
#include "start/frmStart.h"
#include "support/Desktop.h"
#include "support/GameSession.h"
#include "support/Player.h"
#include "support/TestMain.h"
#include "toolkit/Controls.h"
#include "toolkit/Picture.h"
#include "wordlists/frmLessons.h"

using desktop::restingPlace;
using desktop::settled;
using player::button;
using player::click;

namespace {

QRect screenArea() {
    return QGuiApplication::primaryScreen()->geometry();
}

// weston's X window manager ignores a client's move of a mapped window and the
// place a box asks for: its shell puts every new window where it likes.
bool placesOnRequest() {
    return qEnvironmentVariable("ZENTHAR_WM") != QLatin1String("weston");
}

// It also shows a window hidden and shown again where its old frame was, the
// frame's shadow off from where the window asked to be.
void expectWestonToMisplaceAHiddenWindow() {
    if (!placesOnRequest())
        QEXPECT_FAIL("", "weston puts a window shown again a shadow's width off", Abort);
}

}  // namespace

class DesktopWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GameSession> game;

    frmMainQuiz2& quiz() { return tk::Forms::get<frmMainQuiz2>(); }

    void openQuiz(bool throughWordLists) {
        if (throughWordLists) {
            click(button<frmStart>("cmdLessons"));
            QTRY_VERIFY(settled(tk::Forms::get<frmLessons>()));
            click(button<frmLessons>("cmdFullQuiz"));
        } else {
            click(button<frmStart>("cmdMainQuiz"));
        }
        QTRY_VERIFY(settled(quiz()));
    }

    // Puts the window's frame there, as the player would drag it; where the
    // manager refuses, the window stays where it opened.
    void putFrameAt(tk::Form& w, QPoint frameTopLeft) {
        if (!placesOnRequest()) return;
        const desktop::Seen s = restingPlace(w);
        w.setGeometry(QRect(frameTopLeft + (s.client.topLeft() - s.frame.topLeft()), w.size()));
        QTRY_COMPARE(restingPlace(w).frame.topLeft(), frameTopLeft);
    }

    // Every box of the test is answered by `look`, which sees it on screen first.
    void lookAtBoxes(std::function<QMessageBox::StandardButton(QMessageBox&)> look) {
        game->boxes.answerUnqueuedWith([look](QMessageBox& box) -> MessageBoxes::Answer {
            if (!QTest::qWaitFor([&box] { return settled(box); }, 5000)) {
                QTest::qFail("the message box never came on screen", __FILE__, __LINE__);
                return {QMessageBox::No};
            }
            return {look(box)};
        });
    }

private slots:
    void init() {
        game = std::make_unique<GameSession>();
        QTRY_VERIFY(settled(tk::Forms::get<frmStart>()));
    }
    void cleanup() { game.reset(); }

    void theQuizWindowHandsItsPlaceOverToThePixel_data() {
        QTest::addColumn<bool>("toWordLists");
        QTest::addColumn<bool>("throughWordLists");  // so the target waits hidden
        QTest::addColumn<QPoint>("frameAt");
        const QPoint middle(180, 130), corner(0, 0);
        const QPoint bottomRight(screenArea().width() - 660, screenArea().height() - 600);
        std::vector<std::pair<const char*, QPoint>> places = {
            {"middle", middle}, {"screen corner", corner}, {"bottom right", bottomRight}};
        if (!placesOnRequest()) places = {{"where it opened", {}}};
        for (const auto& [where, at] : places) {
            QTest::addRow("Exit to a fresh start window, %s", where) << false << false << at;
            QTest::addRow("Exit to the hidden start window, %s", where) << false << true << at;
            QTest::addRow("Word Lists to a fresh word-list window, %s", where)
                << true << false << at;
            QTest::addRow("Word Lists to the hidden word-list window, %s", where)
                << true << true << at;
        }
    }
    void theQuizWindowHandsItsPlaceOverToThePixel() {
        QFETCH(bool, toWordLists);
        QFETCH(bool, throughWordLists);
        QFETCH(QPoint, frameAt);
        openQuiz(throughWordLists);
        putFrameAt(quiz(), frameAt);
        const desktop::Seen before = restingPlace(quiz());

        game->boxes.answer(QMessageBox::Yes);
        click(button<frmMainQuiz2>(toWordLists ? "cmdLessons" : "cmdExit"));
        tk::Form& target = toWordLists ? static_cast<tk::Form&>(tk::Forms::get<frmLessons>())
                                       : tk::Forms::get<frmStart>();
        QTRY_VERIFY(settled(target));
        const desktop::Seen after = restingPlace(target);
        if (throughWordLists) expectWestonToMisplaceAHiddenWindow();
        QCOMPARE(after.frame, before.frame);
        QCOMPARE(after.client, before.client);
    }

    void theStartWindowBroughtBackTakesTheLeavingWindowsPlace() {
        // Word Lists, Game, then Cancel on the instructions: nothing else is on screen.
        openQuiz(true);
        putFrameAt(quiz(), QPoint(0, 0));
        const desktop::Seen before = restingPlace(quiz());
        click(button<frmMainQuiz2>("Command2"));
        QTRY_VERIFY(settled(tk::Forms::get<frmStart>()));
        const desktop::Seen after = restingPlace(tk::Forms::get<frmStart>());
        expectWestonToMisplaceAHiddenWindow();
        QCOMPARE(after.frame, before.frame);
        QCOMPARE(after.client, before.client);
    }

    void theGameStaysInOnePlaceFromTheCentreOfTheScreen() {
        const desktop::Seen start = restingPlace(tk::Forms::get<frmStart>());
        // Centred as far as a title bar taller than the bottom edge allows.
        const QPoint off = start.frame.center() - screenArea().center();
        const QMargins frame(start.client.left() - start.frame.left(),
                             start.client.top() - start.frame.top(), 0, 0);
        QVERIFY2(
            std::abs(off.x()) <= frame.left() + 1 && std::abs(off.y()) <= frame.top(),
            qPrintable(QString("start window off the centre by %1,%2").arg(off.x()).arg(off.y())));

        click(button<frmStart>("cmdLessons"));
        QTRY_VERIFY(settled(tk::Forms::get<frmLessons>()));
        QCOMPARE(restingPlace(tk::Forms::get<frmLessons>()).frame.topLeft(), start.frame.topLeft());
        click(button<frmLessons>("cmdFullQuiz"));
        QTRY_VERIFY(settled(quiz()));
        QCOMPARE(restingPlace(quiz()).frame.topLeft(), start.frame.topLeft());
    }

    void aBoxBelongsToTheWindowThatRaisedIt() {
        openQuiz(false);
        putFrameAt(quiz(), QPoint(20, 40));
        click(button<frmMainQuiz2>("cmdContinue"));  // the box that explains the keys
        QTRY_COMPARE(game->boxes.count(), 1);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);

        bool looked = false;
        lookAtBoxes([&](QMessageBox& box) {
            looked = true;
            [&] {
                const QString placement = desktop::placementOfBox(box, quiz());
                QVERIFY2(!placement.contains("belong"), qPrintable(placement));
                if (!placesOnRequest())
                    QEXPECT_FAIL("", "weston's shell places the box as any new window", Abort);
                QCOMPARE(placement, QString());

                // Minimised, it takes its window along; restored, both come back.
                if (!desktop::supports("_NET_WM_STATE_HIDDEN")) return;
                // GNOME's manager minimises a box only through its window.
                QWidget* minimise = &box;
                if (qEnvironmentVariable("ZENTHAR_WM") == QLatin1String("mutter"))
                    minimise = &quiz();
                minimise->windowHandle()->showMinimized();
                QTRY_VERIFY(desktop::minimised(quiz()));
                QVERIFY(desktop::minimised(box));
                // The player brings the window back as a taskbar would.
                desktop::run("xdotool", {"windowactivate", QString::number(quiz().winId())});
                QTRY_VERIFY(!desktop::minimised(quiz()) && !desktop::minimised(box));
                QTRY_VERIFY(desktop::seen(box).viewable);
            }();
            return QMessageBox::Ok;
        });
        click(button<frmMainQuiz2>("cmdNext"));  // no answer yet
        QTRY_COMPARE(game->boxes.count(), 2);
        QVERIFY(looked);
    }

    void theStartWindowAtTheQuizWindowsSizeShowsNoForeignStrip() {
        const QImage picture = tk::loadImage(":/assets/start.gif");
        QVERIFY(!picture.isNull());
        auto edgesContinue = [&](tk::Form& start) {
            const desktop::Seen s = restingPlace(start);
            const QImage shot =
                QGuiApplication::primaryScreen()
                    ->grabWindow(0, s.client.x(), s.client.y(), s.client.width(), s.client.height())
                    .toImage();
            const int w = picture.width(), h = picture.height();
            for (int y = 0; y < std::min(h, shot.height()); ++y)
                for (int x = w; x < shot.width(); ++x)
                    if (shot.pixel(x, y) != shot.pixel(w - 1, y))
                        return QString("right strip differs at %1,%2").arg(x).arg(y);
            for (int y = h; y < shot.height(); ++y)
                for (int x = 0; x < std::min(w, shot.width()); ++x)
                    if (shot.pixel(x, y) != shot.pixel(x, h - 1))
                        return QString("bottom strip differs at %1,%2").arg(x).arg(y);
            return QString();
        };
        // A compositing window manager shows a freshly mapped window a few
        // frames late, the more so in the sanitizer tree.
        QTRY_COMPARE(edgesContinue(tk::Forms::get<frmStart>()), QString());
        openQuiz(false);
        game->boxes.answer(QMessageBox::Yes);
        click(button<frmMainQuiz2>("cmdExit"));
        QTRY_VERIFY(settled(tk::Forms::get<frmStart>()));
        QCOMPARE(tk::Forms::get<frmStart>().size(), QSize(644, 553));
        QTRY_COMPARE(edgesContinue(tk::Forms::get<frmStart>()), QString());
    }

    void aShrinkingScreenLeavesNoWindowOutOfReach() {
        tk::Form& start = tk::Forms::get<frmStart>();
        const QRect full = screenArea();
        putFrameAt(start, QPoint(full.width() - 700, full.height() - 620));
        // A mode of 800 x 600 for the server's one output, then switched to.
        desktop::run("xrandr", {"--newmode", "800x600_zenthar", "40", "800", "840", "968", "1056",
                                "600", "601", "605", "628"});
        desktop::run("xrandr", {"--addmode", "screen", "800x600_zenthar"});
        desktop::run("xrandr", {"--output", "screen", "--mode", "800x600_zenthar"});
        QTRY_COMPARE(screenArea().size(), QSize(800, 600));
        QTRY_VERIFY(QRect(0, 0, 800, 600).contains(restingPlace(start).frame));
        desktop::run("xrandr", {"--output", "screen", "--mode",
                                QString("%1x%2").arg(full.width()).arg(full.height())});
        QTRY_COMPARE(screenArea().size(), full.size());
    }
};

ZENTHAR_TEST_MAIN(DesktopWindowsTest)
#include "desktop_windows.moc"
