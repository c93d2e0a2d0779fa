// SPDX-License-Identifier: GPL-3.0-or-later
#include "GifFile.h"

#include <gif_lib.h>

#include <stdexcept>
#include <vector>

namespace picgen {
namespace {

// Output hook that EGifOpen was given: UserData is the QByteArray passed to EGifOpen, and each
// block is appended in order. Returning the full length tells giflib the whole block was written.
int appendToBuffer(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

[[noreturn]] void fail(const char* step, int error) {
    throw std::runtime_error(std::string("GIF encoder: ") + step + ": " + GifErrorString(error));
}

}  // namespace

QByteArray encodeGif(const QImage& indexed, int transparentIndex) {
    if (indexed.format() != QImage::Format_Indexed8)
        throw std::invalid_argument("GIF needs an indexed picture");
    const QVector<QRgb> table = indexed.colorTable();
    // The smallest bit count whose power of two holds the table, with a minimum of 1: 5 colours
    // need 3 bits and an 8-entry map, while 0, 1 or 2 colours need 1 bit.
    int bits = 1;
    while ((1 << bits) < table.size()) ++bits;

    QByteArray out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, appendToBuffer, &error);
    if (!gif) fail("open", error);
    EGifSetGifVersion(gif, true);

    ColorMapObject* map = GifMakeMapObject(1 << bits, nullptr);
    for (int i = 0; i < map->ColorCount; ++i) {
        // Entries beyond the picture's own table only pad the map, and they are filled with black.
        const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
        map->Colors[i] =
            GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    const int w = indexed.width(), h = indexed.height();
    bool ok = EGifPutScreenDesc(gif, w, h, bits, 0, map) == GIF_OK;
    GifFreeMapObject(map);
    if (ok && transparentIndex >= 0) {
        // Graphic control block: transparency flag, no delay, the transparent index.
        const GifByteType control[4] = {0x01, 0, 0, GifByteType(transparentIndex)};
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(static_cast<std::size_t>(w));
    // Stops at the first line that fails, which leaves ok false for the checks after the loop.
    for (int y = 0; ok && y < h; ++y) {
        const uchar* src = indexed.constScanLine(y);
        line.assign(src, src + w);
        ok = EGifPutLine(gif, line.data(), w) == GIF_OK;
    }
    // The error code is read before closing, because the close disposes of gif.
    const int writeError = gif->Error;
    // The file is closed even after a failed write; a close failure is reported first and hides
    // any earlier write error.
    if (EGifCloseFile(gif, &error) != GIF_OK) fail("close", error);
    if (!ok) fail("write", writeError);
    return out;
}

}  // namespace picgen
