// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/HandCursor.h"

#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QtEndian>

#include "toolkit/Picture.h"

namespace tk {

namespace {

// A cursor file starts with a 6-byte directory header (type 2 for cursors)
// followed by entries whose bytes 4 to 7 hold the hot spot's x and y.
constexpr int kType = 2;
constexpr int kHotSpotX = 10;
constexpr int kHotSpotY = 12;
const QString kHand = QStringLiteral(":/assets/hand.cur");

quint16 readWord(const QByteArray& data, int offset) {
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

// The hand from one cursor file, its hot spot in our pixels; false if the
// file holds no cursor.
bool readHand(const QString& path, int scale, QCursor& hand) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray header = file.read(kHotSpotY + 2);
    if (header.size() < kHotSpotY + 2 || readWord(header, kType) != 2) return false;
    QPixmap picture = loadPictures(path).value(0);
    if (picture.isNull()) return false;
    picture.setDevicePixelRatio(scale);
    hand =
        QCursor(picture, readWord(header, kHotSpotX) / scale, readWord(header, kHotSpotY) / scale);
    return true;
}

// The cursor is the application's, so it is drawn for its sharpest screen.
QCursor readHandCursor() {
    const int scale = sourceScale(qGuiApp->devicePixelRatio());
    QCursor hand;
    if (scale > 1 && readHand(sourceAtScale(kHand, scale), scale, hand)) return hand;
    if (readHand(kHand, 1, hand)) return hand;
    return QCursor(Qt::PointingHandCursor);
}

}  // namespace

QCursor handCursor() {
    // Read once and shared by every control of every window: each new
    // cursor picture is a new cursor for the window system, kept by it.
    static const QCursor* const cursor = new QCursor(readHandCursor());
    return *cursor;
}

}  // namespace tk
