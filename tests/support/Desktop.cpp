// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Desktop.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace desktop {

namespace {

QString windowId(const QWidget& window) {
    return QString::number(window.winId());
}

int field(const QString& text, const QString& name) {
    const QRegularExpression re(QRegularExpression::escape(name) + QStringLiteral(":\\s*(-?\\d+)"));
    return re.match(text).captured(1).toInt();
}

}  // namespace

QString run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        QTest::qFail(qPrintable(program + QStringLiteral(" failed: ") +
                                QString::fromLocal8Bit(p.readAllStandardError())),
                     __FILE__, __LINE__);
        return {};
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

Seen seen(const QWidget& window) {
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId(window)});
    Seen s;
    s.viewable = info.contains(QLatin1String("Map State: IsViewable"));
    s.client = QRect(field(info, QStringLiteral("Absolute upper-left X")),
                     field(info, QStringLiteral("Absolute upper-left Y")),
                     field(info, QStringLiteral("Width")), field(info, QStringLiteral("Height")));
    // left, right, top, bottom, as the window manager announces them.
    const QString extents = run(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId(window),
                                                          QStringLiteral("_NET_FRAME_EXTENTS")});
    const QRegularExpression four(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"));
    const auto m = four.match(extents);
    const QMargins margins = m.hasMatch() ? QMargins(m.captured(1).toInt(), m.captured(3).toInt(),
                                                     m.captured(2).toInt(), m.captured(4).toInt())
                                          : QMargins();
    s.frame = s.client.marginsAdded(margins);
    return s;
}

quint64 transientFor(const QWidget& window) {
    const QString text = run(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId(window),
                                                       QStringLiteral("WM_TRANSIENT_FOR")});
    const auto m = QRegularExpression(QStringLiteral("window id # (0x[0-9a-f]+)")).match(text);
    return m.hasMatch() ? m.captured(1).toULongLong(nullptr, 16) : 0;
}

bool minimised(const QWidget& window) {
    const QString text = run(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId(window),
                                                       QStringLiteral("_NET_WM_STATE")});
    return text.contains(QLatin1String("_NET_WM_STATE_HIDDEN"));
}

}  // namespace desktop
