// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Picture.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QtEndian>
#include <algorithm>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace tk {

namespace {

// Width, height, QImage::Format, bytes per row, palette colours; 32-bit little-endian.
constexpr qint64 kHeaderBytes = 20;

quint32 numberAt(const uchar* record, int index) {
    return qFromLittleEndian<quint32>(record + 4 * index);
}

// Pages of the program's file that a picture was read from stay in the
// process's memory once read, long after the picture is gone. Read-only, they
// can be given back: the system reads them again from the file if the picture
// is shown again. Only the whole pages inside the range go. The pictures are
// compiled into the program; pages of memory that no file backs would be
// emptied instead.
void givePagesBack(const uchar* from, qint64 bytes) {
#ifdef __linux__
    const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr first = (quintptr(from) + page - 1) / page * page;
    const quintptr end = (quintptr(from) + quintptr(bytes)) / page * page;
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
#else
    Q_UNUSED(from);
    Q_UNUSED(bytes);
#endif
}

// A picture shown in place gives its pages back when its last image goes.
struct PixelPages {
    const uchar* from;
    qint64 bytes;
};

void givePixelPagesBack(void* info) {
    const auto* pages = static_cast<PixelPages*>(info);
    givePagesBack(pages->from, pages->bytes);
    delete pages;
}

// A picture decoded from the program's file gives its pages back at once.
void givePagesBack(const QString& path) {
    const QResource stored(path);
    if (stored.isValid()) givePagesBack(stored.data(), stored.size());
}

QImage decodedFrom(const QString& path) {
    QImage image;
    QImageReader(path).read(&image);
    givePagesBack(path);
    return image;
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
        auto* pages = new PixelPages{pixels, pixelBytes};
        QImage image(pixels, int(width), int(height), int(bytesPerLine), format, givePixelPagesBack,
                     pages);
        // A null image never calls its clean-up.
        if (image.isNull()) delete pages;
        if (image.isNull() || image.bytesPerLine() != qsizetype(bytesPerLine)) return {};
        if (colours) image.setColorTable(palette);
        // A scan line must start on a 4-byte boundary; elsewhere the pixels are copied.
        images << (reinterpret_cast<quintptr>(pixels) % 4 == 0 ? image : image.copy());
        at += kHeaderBytes + paletteBytes + pixelBytes;
    }
    return images;
}

// Where each picture loaded by path came from, by its cache key. Every load
// makes a new picture, so only the latest are kept: those on screen are among
// them, and each paint of one counts as its use.
constexpr int kSourcesKept = 512;
constexpr int kSharperKeptKiB = 16 * 1024;
QCache<qint64, QString>& sourcePaths() {
    static QCache<qint64, QString> paths(kSourcesKept);
    return paths;
}

void noteSource(qint64 cacheKey, const QString& path) {
    sourcePaths().insert(cacheKey, new QString(path));
}

}  // namespace

QString sourceOf(const QPixmap& picture) {
    if (picture.isNull()) return {};
    const QString* path = sourcePaths().object(picture.cacheKey());
    return path ? *path : QString();
}

QString sourceAtScale(const QString& path, int scale) {
    const int dot = int(path.lastIndexOf(QLatin1Char('.')));
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    const int end = dot > slash ? dot : int(path.size());
    return path.left(end) + QStringLiteral("@%1x").arg(scale) + path.mid(end);
}

int sourceScale(qreal ratio) {
    return ratio <= 1 ? 1 : ratio <= 2 ? 2 : 3;
}

QImage sharperSource(qint64 cacheKey, int scale) {
    const QString* path = sourcePaths().object(cacheKey);
    if (!path) return {};
    // Kept for the paints that follow, up to a few full-screen pictures; a
    // picture decoded in place costs nothing to keep.
    static QCache<QString, QImage> kept(kSharperKeptKiB);
    const QString sharper = sourceAtScale(*path, scale);
    if (const QImage* image = kept.object(sharper)) return *image;
    const QList<QImage> twin = decodedTwin(sharper);
    const QImage image = twin.isEmpty() ? decodedFrom(sharper) : twin.first();
    kept.insert(sharper, new QImage(image), twin.isEmpty() ? int(image.sizeInBytes() / 1024) : 0);
    return image;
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
        givePagesBack(path);
    }
    for (QImage& image : images) pictures << QPixmap::fromImage(std::move(image));
    return pictures;
}

QPixmap loadPicture(const QString& path) {
    const QList<QImage> twin = decodedTwin(path);
    QImage image = twin.isEmpty() ? QImage() : twin.first();
    if (image.isNull()) image = decodedFrom(path);
    QPixmap picture = QPixmap::fromImage(std::move(image));
    if (!picture.isNull()) noteSource(picture.cacheKey(), path);
    return picture;
}

QImage loadImage(const QString& path) {
    const QList<QImage> twin = decodedTwin(path);
    QImage image = twin.isEmpty() ? QImage() : twin.first();
    if (image.isNull()) {
        // Kept, so that a window loaded again finds its picture decoded.
        static QHash<QString, QImage> decoded;
        auto it = decoded.constFind(path);
        if (it == decoded.constEnd()) {
            image = decodedFrom(path);
            if (image.isNull()) return image;
            it = decoded.insert(path, image);
        }
        image = *it;
    }
    noteSource(image.cacheKey(), path);
    return image;
}

}  // namespace tk
