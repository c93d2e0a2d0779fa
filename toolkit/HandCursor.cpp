// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/HandCursor.h"

#include <QFile>
#include <QPixmap>
#include <QtEndian>

namespace tk {

namespace {

// A cursor file starts with a 6-byte directory header (type 2 for cursors)
// followed by entries whose bytes 4 to 7 hold the hot spot's x and y.
constexpr int kType = 2;
constexpr int kHotSpotX = 10;
constexpr int kHotSpotY = 12;

quint16 readWord(const QByteArray& data, int offset) {
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

QCursor readHandCursor() {
    QFile file(QStringLiteral(":/assets/hand.cur"));
    if (!file.open(QIODevice::ReadOnly)) return QCursor(Qt::PointingHandCursor);
    const QByteArray data = file.readAll();
    QPixmap picture;
    if (data.size() < kHotSpotY + 2 || readWord(data, kType) != 2 ||
        !picture.loadFromData(data, "cur"))
        return QCursor(Qt::PointingHandCursor);
    return QCursor(picture, readWord(data, kHotSpotX), readWord(data, kHotSpotY));
}

}  // namespace

QCursor handCursor() {
    // Read once and shared by every control of every window: each new
    // cursor picture is a new cursor for the window system, kept by it.
    static const QCursor* const cursor = new QCursor(readHandCursor());
    return *cursor;
}

}  // namespace tk
