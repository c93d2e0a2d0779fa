#include "shell/toolkit/Picture.h"

#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QtEndian>
#include <algorithm>

namespace tk {

namespace {

constexpr qint64 kHeaderBytes = 12;  // width, height, QImage::Format; 32-bit little-endian

// The images in place in the program's own file, or none if there are none
// or they are not there in full.
QList<QImage> decodedTwin(const QString& path) {
    if (!path.startsWith(QLatin1String(":/"))) return {};
    const QResource raw(QStringLiteral(":/decoded/") + path.mid(2));
    if (!raw.isValid() || raw.compressionAlgorithm() != QResource::NoCompression) return {};
    QList<QImage> images;
    for (qint64 at = 0; at < raw.size();) {
        const uchar* header = raw.data() + at;
        const auto width = qFromLittleEndian<quint32>(header);
        const auto height = qFromLittleEndian<quint32>(header + 4);
        const auto format = QImage::Format(qFromLittleEndian<quint32>(header + 8));
        const qint64 bytes = qint64(width) * height * 4;
        if (raw.size() - at - kHeaderBytes < bytes) return {};
        const uchar* pixels = header + kHeaderBytes;
        const QImage image(pixels, int(width), int(height), int(width) * 4, format);
        // A scan line must start on a 4-byte boundary; elsewhere the pixels are copied.
        images << (reinterpret_cast<quintptr>(pixels) % 4 == 0 ? image : image.copy());
        at += kHeaderBytes + bytes;
    }
    return images;
}

}  // namespace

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

QPixmap loadPicture(const QString& path) {
    QList<QImage> twin = decodedTwin(path);
    if (!twin.isEmpty()) return QPixmap::fromImage(std::move(twin.first()));
    // Through the pixmap cache, so that a window loaded again finds its picture.
    QPixmap picture;
    picture.load(path);
    return picture;
}

}  // namespace tk
