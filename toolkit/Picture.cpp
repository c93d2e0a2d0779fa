// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Picture.h"

#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QtEndian>
#include <algorithm>

namespace tk {

namespace {

// Width, height, QImage::Format, bytes per row, palette colours; 32-bit little-endian.
constexpr qint64 kHeaderBytes = 20;

quint32 numberAt(const uchar* record, int index) {
    return qFromLittleEndian<quint32>(record + 4 * index);
}

// The images in place in the program's own file, or none if there are none
// or they are not there in full.
QList<QImage> decodedTwin(const QString& path) {
    if (!path.startsWith(QLatin1String(":/"))) return {};
    const QResource raw(QStringLiteral(":/decoded/") + path.mid(2));
    if (!raw.isValid() || raw.compressionAlgorithm() != QResource::NoCompression) return {};
    QList<QImage> images;
    for (qint64 at = 0; at < raw.size();) {
        const uchar* record = raw.data() + at;
        if (raw.size() - at < kHeaderBytes) return {};
        const quint32 width = numberAt(record, 0), height = numberAt(record, 1);
        const auto format = QImage::Format(numberAt(record, 2));
        const quint32 bytesPerLine = numberAt(record, 3), colours = numberAt(record, 4);
        const qint64 paletteBytes = qint64(colours) * 4;
        const qint64 pixelBytes = qint64(bytesPerLine) * height;
        if (raw.size() - at - kHeaderBytes < paletteBytes + pixelBytes) return {};
        QList<QRgb> palette;
        for (quint32 i = 0; i < colours; ++i) palette << numberAt(record, 5 + int(i));
        const uchar* pixels = record + kHeaderBytes + paletteBytes;
        QImage image(pixels, int(width), int(height), int(bytesPerLine), format);
        if (image.isNull() || image.bytesPerLine() != qsizetype(bytesPerLine)) return {};
        if (colours) image.setColorTable(palette);
        // A scan line must start on a 4-byte boundary; elsewhere the pixels are copied.
        images << (reinterpret_cast<quintptr>(pixels) % 4 == 0 ? image : image.copy());
        at += kHeaderBytes + paletteBytes + pixelBytes;
    }
    return images;
}

// Where each picture loaded by path came from, by its cache key.
QHash<qint64, QString>& sourcePaths() {
    static QHash<qint64, QString> paths;
    return paths;
}

}  // namespace

QString sourceAtScale(const QString& path, int scale) {
    const int dot = int(path.lastIndexOf(QLatin1Char('.')));
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    const int end = dot > slash ? dot : int(path.size());
    return path.left(end) + QStringLiteral("@%1x").arg(scale) + path.mid(end);
}

int sourceScale(qreal ratio) {
    return ratio <= 1 ? 1 : ratio <= 2 ? 2 : 3;
}

QPixmap loadPixmap(const QString& path) {
    QPixmap picture;
    if (picture.load(path)) sourcePaths().insert(picture.cacheKey(), path);
    return picture;
}

QImage sharperSource(qint64 cacheKey, int scale) {
    const auto path = sourcePaths().constFind(cacheKey);
    if (path == sourcePaths().constEnd()) return {};
    // Looked up once: every paint of the picture on that screen asks again.
    static QHash<QString, QImage> kept;
    const QString sharper = sourceAtScale(*path, scale);
    auto it = kept.constFind(sharper);
    if (it == kept.constEnd()) {
        const QList<QImage> twin = decodedTwin(sharper);
        it = kept.insert(sharper, twin.isEmpty() ? QImage(sharper) : twin.first());
    }
    return *it;
}

QList<QPixmap> loadPictures(const QString& path) {
    QList<QPixmap> pictures;
    QList<QImage> images = decodedTwin(path);
    if (images.isEmpty()) {
        QImageReader reader(path);
        const int count = std::max(1, reader.imageCount());
        for (int i = 0; i < count; ++i) {
            QImage image;
            if ((i > 0 && !reader.jumpToNextImage()) || !reader.read(&image)) break;
            images << image;
        }
    }
    for (QImage& image : images) pictures << QPixmap::fromImage(std::move(image));
    return pictures;
}

QImage loadImage(const QString& path) {
    const QList<QImage> twin = decodedTwin(path);
    if (!twin.isEmpty()) {
        sourcePaths().insert(twin.first().cacheKey(), path);
        return twin.first();
    }
    // Kept, so that a window loaded again finds its picture decoded.
    static QHash<QString, QImage> decoded;
    auto it = decoded.constFind(path);
    if (it == decoded.constEnd()) {
        QImage image(path);
        if (image.isNull()) return image;
        it = decoded.insert(path, image);
        sourcePaths().insert(image.cacheKey(), path);
    }
    return *it;
}

}  // namespace tk
