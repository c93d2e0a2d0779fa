// Decodes pictures once, at build time, into the pixel layout the program
// keeps them in, so that it can show them without running a decoder:
//   zenthar_predecode <picture> <out-file>
// The out-file holds one record per image of the picture (an icon file has
// several): its width, height and QImage::Format as 32-bit little-endian
// numbers, then its rows of 32-bit pixels in the machine's own byte order.
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);  // the decoders are plugins found through it
    if (argc != 3) {
        std::fprintf(stderr, "usage: zenthar_predecode <picture> <out-file>\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "zenthar_predecode: cannot write %s\n", argv[2]);
        return 1;
    }
    const int images = std::max(1, reader.imageCount());
    for (int i = 0; i < images; ++i) {
        QImage image;
        if ((i > 0 && !reader.jumpToNextImage()) || !reader.read(&image)) {
            std::fprintf(stderr, "zenthar_predecode: cannot decode %s\n", argv[1]);
            return 1;
        }
        // The format a pixmap of this image has on screen.
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
        const quint32 header[] = {qToLittleEndian<quint32>(image.width()),
                                  qToLittleEndian<quint32>(image.height()),
                                  qToLittleEndian<quint32>(image.format())};
        out.write(reinterpret_cast<const char*>(header), sizeof header);
        for (int y = 0; y < image.height(); ++y)
            out.write(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    }
    return out.error() == QFileDevice::NoError && out.flush() ? 0 : 1;
}
