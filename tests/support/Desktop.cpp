// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Desktop.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QWindow>
#include <QtTest>
#include <cmath>

namespace desktop {

namespace {

// Qt's native window id as a decimal number, which xwininfo and xprop accept after -id.
QString windowId(const QWidget& window) {
    return QString::number(window.winId());
}

// True only under Qt's xcb platform; waitTillPlaced returns at once anywhere else, since every
// reading here needs an X server and its tools.
bool onDesktop() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Finds "name:" followed by an optional minus and digits, with the name escaped so its dashes and
// spaces match literally. A missing field captures nothing and toInt gives 0, so "Width: 644"
// yields 644 but an absent width yields 0.
int field(const QString& text, const QString& name) {
    const QRegularExpression re(QRegularExpression::escape(name) + QStringLiteral(":\\s*(-?\\d+)"));
    return re.match(text).captured(1).toInt();
}

}  // namespace

QString run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    // A tool that runs past ten seconds, crashes or exits non-zero fails the test and yields an
    // empty string, which the parsers here read as zeros or no match.
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        QTest::qFail(qPrintable(program + QStringLiteral(" failed: ") +
                                QString::fromLocal8Bit(p.readAllStandardError())),
                     __FILE__, __LINE__);
        return {};
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// xwininfo's absolute corner is in root coordinates, so the rectangle is a screen position whether
// or not the manager has reparented the window.
QRect absolute(const QString& info) {
    return QRect(field(info, QStringLiteral("Absolute upper-left X")),
                 field(info, QStringLiteral("Absolute upper-left Y")),
                 field(info, QStringLiteral("Width")), field(info, QStringLiteral("Height")));
}

// The window the manager put the client in: its ancestor just below the root,
// or the client itself while it is not framed yet.
QRect outermost(const QString& id) {
    const QRegularExpression parentRe(QStringLiteral("Parent window id: (0x[0-9a-f]+)"));
    const QRegularExpression rootRe(QStringLiteral("Root window id: (0x[0-9a-f]+)"));
    QString top = id;
    // Climbs one parent per xwininfo call until the parent is the root. An empty capture, as after
    // a failed run, also stops the climb, so the loop cannot spin forever.
    for (;;) {
        const QString tree = run(QStringLiteral("xwininfo"),
                                 {QStringLiteral("-children"), QStringLiteral("-id"), top});
        const QString parent = parentRe.match(tree).captured(1);
        if (parent.isEmpty() || parent == rootRe.match(tree).captured(1)) break;
        top = parent;
    }
    return absolute(run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), top}));
}

Seen seen(const QWidget& window) {
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId(window)});
    Seen s;
    s.viewable = info.contains(QLatin1String("Map State: IsViewable"));
    s.client = absolute(info);
    // left, right, top, bottom, as the window manager announces them.
    const QString extents = run(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId(window),
                                                          QStringLiteral("_NET_FRAME_EXTENTS")});
    // The property lists left, right, top, bottom, but QMargins takes left, top, right, bottom,
    // hence captures 1, 3, 2, 4. Extents 4, 4, 30, 4 around a client at 100,100 of 644 x 553 give
    // a frame at 96,70 of 652 x 587.
    const auto m =
        QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(extents);
    // A manager that announces no extents (weston's) is taken at its window
    // tree, as Qt takes it: shadows and all, which leave the centre alone.
    s.frame = m.hasMatch()
                  ? s.client.marginsAdded(QMargins(m.captured(1).toInt(), m.captured(3).toInt(),
                                                   m.captured(2).toInt(), m.captured(4).toInt()))
                  : outermost(windowId(window));
    return s;
}

quint64 transientFor(const QWidget& window) {
    const QString text = run(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId(window),
                                                       QStringLiteral("WM_TRANSIENT_FOR")});
    const auto m = QRegularExpression(QStringLiteral("window id # (0x[0-9a-f]+)")).match(text);
    // 0 when the window names no owner.
    return m.hasMatch() ? m.captured(1).toULongLong(nullptr, 16) : 0;
}

QString placementOfBox(const QWidget& box, const QWidget& owner) {
    if (transientFor(box) != quint64(owner.winId()))
        return QStringLiteral("the box does not belong to %1").arg(owner.objectName());
    // Compares the centres of both frames and allows two pixels either way for rounding.
    const QPoint off = seen(box).frame.center() - seen(owner).frame.center();
    if (std::abs(off.x()) > 2 || std::abs(off.y()) > 2)
        return QStringLiteral("the box is off the centre of %1 by %2,%3")
            .arg(owner.objectName())
            .arg(off.x())
            .arg(off.y());
    return {};
}

bool supports(const QString& hint) {
    const QString text =
        run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTED")});
    // The hint must follow a space, "=" or comma and end at a comma or line end, so a shorter atom
    // is not found inside a longer one.
    return text.contains(QRegularExpression(QStringLiteral("[ =,]%1(,|$)").arg(hint),
                                            QRegularExpression::MultilineOption));
}

bool minimised(const QWidget& window) {
    const QString text = run(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId(window),
                                                       QStringLiteral("_NET_WM_STATE")});
    return text.contains(QLatin1String("_NET_WM_STATE_HIDDEN"));
}

bool settled(const QWidget& window) {
    const Seen s = seen(window);
    // Until the manager frames the window, frame equals client, so an unframed window never counts
    // as settled; Qt must also report it exposed.
    return s.viewable && s.frame != s.client && window.windowHandle() &&
           window.windowHandle()->isExposed();
}

Seen restingPlace(const QWidget& window) {
    Seen last;
    // Reads every 30 ms and stops after three readings in a row that are viewable and equal to the
    // one before. The empty starting value means the first reading never counts. After 100
    // readings it gives up and returns the last one.
    for (int stillFor = 0, i = 0; stillFor < 3 && i < 100; ++i) {
        QTest::qWait(30);
        const Seen now = seen(window);
        stillFor = (now.viewable && now.frame == last.frame && now.client == last.client)
                       ? stillFor + 1
                       : 0;
        last = now;
    }
    return last;
}

bool waitTillPlaced(const QWidget& window) {
    if (!onDesktop()) return true;
    if (!QTest::qWaitFor([&] { return settled(window); }, 5000)) return false;
    // Once framed, it waits until Qt's own geometry and frame geometry match what the X server
    // shows.
    return QTest::qWaitFor(
        [&] {
            const Seen s = restingPlace(window);
            return window.geometry() == s.client && window.frameGeometry() == s.frame;
        },
        5000);
}

}  // namespace desktop
