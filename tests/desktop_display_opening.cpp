// SPDX-License-Identifier: GPL-3.0-or-later
// Which window system the game opens for the desktop it finds, and what the
// player reads where it finds none.
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "support/TestMain.h"

namespace {

// Where nobody listens: an X display without its socket, a compositor without
// its socket.
const QString kDeadX = QStringLiteral(":64999");
const QString kDeadWayland = QStringLiteral("zenthar-no-compositor");
// Stands for the X server of the desktop the test runs on, and for its
// compositor where the test runs under one.
const QString kLiveX = QStringLiteral("live X");
const QString kLiveWayland = QStringLiteral("live Wayland");

struct Outcome {
    int exitCode = -1;
    bool crashed = false;
    QString out, err;
};

QString resolved(const QString& value, const char* liveVariable, const QString& live) {
    return value == live ? qEnvironmentVariable(liveVariable) : value;
}

// Runs `program` with only the given display variables of the three; an empty
// value leaves the variable unset.
Outcome runWith(const QString& program, const QString& display, const QString& wayland,
                const QString& platform) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(name);
    const QString x = resolved(display, "DISPLAY", kLiveX);
    const QString w = resolved(wayland, "WAYLAND_DISPLAY", kLiveWayland);
    if (!x.isEmpty()) env.insert(QStringLiteral("DISPLAY"), x);
    // A Wayland session says so, and Qt would then choose Wayland itself.
    if (!w.isEmpty()) {
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), w);
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    }
    if (!platform.isEmpty()) env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    // Every session has one; without it the Wayland library complains itself.
    static const QTemporaryDir runtime;
    if (!env.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, {});
    Outcome o;
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        o.err = QStringLiteral("(still running)");
        return o;
    }
    o.crashed = p.exitStatus() != QProcess::NormalExit;
    o.exitCode = p.exitCode();
    o.out = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    o.err = QString::fromLocal8Bit(p.readAllStandardError());
    return o;
}

}  // namespace

class DisplayOpeningTest : public QObject {
    Q_OBJECT

    const QString game = QStringLiteral(ZENTHAR_GAME);
    const QString probe = QStringLiteral(ZENTHAR_PLATFORM_PROBE);

private slots:
    void noDisplayIsOnePlainLineAndAFailedExit_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("platform");
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << "";
        QTest::newRow("X server gone") << kDeadX << ""
                                       << "";
        QTest::newRow("compositor gone") << "" << kDeadWayland << "";
        QTest::newRow("both gone") << kDeadX << kDeadWayland << "";
        QTest::newRow("player chose X, none there") << ""
                                                    << ""
                                                    << "xcb";
        QTest::newRow("player chose Wayland, none there") << "" << kDeadWayland << "wayland";
    }
    void noDisplayIsOnePlainLineAndAFailedExit() {
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QString, platform);
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + kDeadX.mid(1)));
        // The program itself, as a player starts it.
        const Outcome o = runWith(game, display, wayland, platform);
        QVERIFY2(!o.crashed, qPrintable(o.err));
        QCOMPARE(o.exitCode, 1);
        QCOMPARE(o.err, QStringLiteral("zenthar: cannot open a display to show the game on\n"));
        QCOMPARE(o.out, QString());
    }

    void theWindowSystemChosen_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("expected");
        QTest::newRow("X alone") << kLiveX << ""
                                 << ""
                                 << "xcb";
        // A Wayland session with its X server: the X server, whatever the
        // compositor, so that the game places its windows and boxes itself.
        QTest::newRow("Wayland with X") << kLiveX << kLiveWayland << ""
                                        << "xcb";
        QTest::newRow("Wayland gone, X there") << kLiveX << kDeadWayland << ""
                                               << "xcb";
        QTest::newRow("player's choice stands") << kLiveX << ""
                                                << "offscreen"
                                                << "offscreen";
        QTest::newRow("player's choice of Wayland") << kLiveX << kLiveWayland << "wayland"
                                                    << "wayland";
        QTest::newRow("Wayland alone") << "" << kLiveWayland << ""
                                       << "wayland";
    }
    void theWindowSystemChosen() {
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QString, platform);
        QFETCH(QString, expected);
        if (wayland == kLiveWayland && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            QSKIP("needs a compositor (tests/on-weston.sh)");
        if (display == kLiveX && qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server (tests/on-desktop.sh)");
        const Outcome o = runWith(probe, display, wayland, platform);
        QVERIFY2(!o.crashed && o.exitCode == 0, qPrintable(o.err));
        QCOMPARE(o.out, expected);
    }
};

ZENTHAR_TEST_MAIN(DisplayOpeningTest)
#include "desktop_display_opening.moc"
