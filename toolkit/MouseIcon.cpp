// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/MouseIcon.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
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

quint16 readWord(const QByteArray& data, int offset) {
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

// The cursor from one cursor file, its hot spot in our pixels; false if the
// file holds no cursor.
bool readCursor(const QString& path, int scale, QCursor& cursor) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray header = file.read(kHotSpotY + 2);
    if (header.size() < kHotSpotY + 2 || readWord(header, kType) != 2) return false;
    QPixmap picture = loadPictures(path).value(0);
    if (picture.isNull()) return false;
    picture.setDevicePixelRatio(scale);
    cursor =
        QCursor(picture, readWord(header, kHotSpotX) / scale, readWord(header, kHotSpotY) / scale);
    return true;
}

// The cursor is the application's, so it is drawn for its sharpest screen.
QCursor readMouseIcon(const QString& path) {
    const int scale = sourceScale(qGuiApp->devicePixelRatio());
    QCursor cursor;
    if (scale > 1 && readCursor(sourceAtScale(path, scale), scale, cursor)) return cursor;
    if (readCursor(path, 1, cursor)) return cursor;
    return QCursor(Qt::PointingHandCursor);
}

}  // namespace

QCursor mouseIcon(const QString& path) {
    // Each read once and shared by every control of every window: each new
    // cursor picture is a new cursor for the window system, kept by it.
    static auto* const read = new QHash<QString, QCursor>;
    auto found = read->find(path);
    if (found == read->end()) found = read->insert(path, readMouseIcon(path));
    return *found;
}

}  // namespace tk
