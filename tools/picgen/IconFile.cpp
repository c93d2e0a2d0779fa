// SPDX-License-Identifier: GPL-3.0-or-later
#include "IconFile.h"

#include <stdexcept>

namespace picgen {
namespace {

// Little-endian, the low byte first, as the file format stores its numbers.
void put16(QByteArray& out, int v) {
    out.append(char(v & 0xff)).append(char((v >> 8) & 0xff));
}
void put32(QByteArray& out, quint32 v) {
    put16(out, int(v & 0xffff));
    put16(out, int(v >> 16));
}

// Device-independent bitmap of one entry: header, palette, 4-bit colour rows
// and the 1-bit mask, both bottom-up and padded to whole 32-bit words.
QByteArray bitmap(const QImage& source) {
    const QImage img = source.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    // Row lengths in bytes are rounded up to whole 32-bit words: a width of 16 gives 8 colour
    // bytes and 4 mask bytes per row, and a width of 32 gives 16 and 4.
    const int colourStride = ((w * 4 + 31) / 32) * 4;
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray out;
    // The 40-byte bitmap header: its size, the width, the doubled height, 1 plane, 4 bits per
    // pixel, no compression, the data size, two zero resolutions, 16 colours used and 0 important
    // colours.
    put32(out, 40);
    put32(out, quint32(w));
    put32(out, quint32(h * 2));  // colour rows and mask rows together
    put16(out, 1);
    put16(out, 4);
    put32(out, 0);
    // For a 32x32 image this is (16 + 4) * 32 = 640 bytes.
    put32(out, quint32((colourStride + maskStride) * h));
    put32(out, 0);
    put32(out, 0);
    put32(out, 16);
    put32(out, 0);
    // The palette is stored as blue, green, red and a zero byte for each of the 16 colours.
    for (QRgb c : sixteenColours()) {
        out.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
    }
    QByteArray colours(colourStride * h, '\0'), mask(maskStride * h, '\0');
    for (int y = 0; y < h; ++y) {
        // Rows are stored bottom-up, so picture row 0 lands in the last stored row.
        const int row = h - 1 - y;
        for (int x = 0; x < w; ++x) {
            const QRgb c = img.pixel(x, y);
            int index = 0;
            // A fully transparent pixel keeps colour index 0 and sets its mask bit; bit 7 is the
            // leftmost pixel of a byte, so x = 9 sets 0x40 in byte 1.
            if (qAlpha(c) == 0) {
                mask[row * maskStride + x / 8] =
                    char(mask[row * maskStride + x / 8] | (0x80 >> (x % 8)));
            } else {
                // The alpha is forced to 255 before the lookup, so any pixel with nonzero alpha is
                // matched by its RGB alone and counts as opaque.
                index = int(sixteenColours().indexOf(c | 0xff000000u));
                if (index < 0)
                    throw std::invalid_argument(
                        QStringLiteral("icon colour #%1 outside the 16-colour palette")
                            .arg(c, 8, 16, QLatin1Char('0'))
                            .toStdString());
            }
            char& byte = colours[row * colourStride + x / 2];
            // Even x fills the high nibble: index 9 at x = 0 then index 15 at x = 1 gives the byte
            // 0x9F.
            byte = char(byte | (x % 2 ? index : index << 4));
        }
    }
    return out + colours + mask;
}

}  // namespace

const QVector<QRgb>& sixteenColours() {
    static const QVector<QRgb> kColours = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    return kColours;
}

QByteArray encodeCursorFile(const std::vector<IconEntry>& entries) {
    QByteArray out;
    // Directory header: a reserved 0, type 2 for a cursor, then the number of images.
    put16(out, 0);
    put16(out, 2);
    put16(out, int(entries.size()));
    std::vector<QByteArray> bitmaps;
    for (const IconEntry& e : entries) bitmaps.push_back(bitmap(e.image));
    // Image data begins after the 6-byte header and one 16-byte entry per image; with two images
    // the first bitmap starts at 38.
    quint32 offset = 6 + 16 * quint32(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QImage& img = entries[i].image;
        // Width and height take one byte each, so a size of 256 is stored as 0.
        out.append(char(img.width() & 0xff)).append(char(img.height() & 0xff));
        // 16 palette colours, followed by a reserved zero byte.
        out.append(char(16)).append('\0');
        // A cursor keeps its hot spot where an icon keeps planes and bit depth.
        put16(out, entries[i].hotSpot.x());
        put16(out, entries[i].hotSpot.y());
        put32(out, quint32(bitmaps[i].size()));
        put32(out, offset);
        offset += quint32(bitmaps[i].size());
    }
    for (const QByteArray& b : bitmaps) out += b;
    return out;
}

}  // namespace picgen
