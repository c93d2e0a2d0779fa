// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes pictures once, at build time, into the pixel layout the program
// keeps them in, so that it can show them without running a decoder:
//   zenthar_predecode <picture> <out-file>
// The out-file holds one record per image of the picture (an icon file has
// several): its width, height, QImage::Format, bytes per row and number of
// palette colours as 32-bit little-endian numbers, then the palette (QRgb
// values, same order), then its rows in the machine's own byte order. An
// opaque picture of at most 256 colours keeps one byte per pixel and a palette:
// a quarter of the memory once it is on screen.
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The format the program keeps the image in: the one a pixmap has on screen,
// or, if `palette`, one byte per pixel where a palette holds every colour
// exactly.
QImage keptFormOf(const QImage& decoded, bool palette) {
    const QImage screen = decoded.convertToFormat(
        decoded.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (!palette || screen.hasAlphaChannel()) return screen;
    const QImage indexed =
        screen.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    return indexed.convertToFormat(QImage::Format_RGB32) == screen ? indexed : screen;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);  // the decoders are plugins found through it
    const bool palette = argc == 4 && std::strcmp(argv[1], "--palette") == 0;
    if (argc != 3 + int(palette)) {
        std::fprintf(stderr, "usage: zenthar_predecode [--palette] <picture> <out-file>\n");
        return 2;
    }
    const char* const picture = argv[argc - 2];
    const char* const outFile = argv[argc - 1];
    QImageReader reader(QString::fromLocal8Bit(picture));
    QFile out(QString::fromLocal8Bit(outFile));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "zenthar_predecode: cannot write %s\n", outFile);
        return 1;
    }
    const int images = std::max(1, reader.imageCount());
    for (int i = 0; i < images; ++i) {
        QImage image;
        if ((i > 0 && !reader.jumpToNextImage()) || !reader.read(&image)) {
            std::fprintf(stderr, "zenthar_predecode: cannot decode %s\n", picture);
            return 1;
        }
        image = keptFormOf(image, palette);
        const quint32 header[] = {qToLittleEndian<quint32>(image.width()),
                                  qToLittleEndian<quint32>(image.height()),
                                  qToLittleEndian<quint32>(image.format()),
                                  qToLittleEndian<quint32>(image.bytesPerLine()),
                                  qToLittleEndian<quint32>(image.colorCount())};
        out.write(reinterpret_cast<const char*>(header), sizeof header);
        for (const QRgb colour : image.colorTable()) {
            const quint32 le = qToLittleEndian<quint32>(colour);
            out.write(reinterpret_cast<const char*>(&le), sizeof le);
        }
        for (int y = 0; y < image.height(); ++y)
            out.write(reinterpret_cast<const char*>(image.constScanLine(y)), image.bytesPerLine());
    }
    return out.error() == QFileDevice::NoError && out.flush() ? 0 : 1;
}
