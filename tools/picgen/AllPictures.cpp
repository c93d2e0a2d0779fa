// SPDX-License-Identifier: GPL-3.0-or-later
#include "AllPictures.h"

#include <QBuffer>
#include <QImageWriter>
#include <stdexcept>

#include "DesktopIcons.h"
#include "GifFile.h"
#include "IconFile.h"
#include "ListPageSizes.h"
#include "PointerPictures.h"
#include "Quantizer.h"
#include "ScriptPictures.h"
#include "WindowPictures.h"
#include "WordListPage.h"
#include "toolkit/Picture.h"
#include "wordlists/ListRanges.h"

namespace picgen {
namespace {

// Screens with 2 and 3 device pixels to each of ours get pictures drawn for them.
constexpr int kScales[] = {1, 2, 3};

// Named as the program looks for them: "list.gif" at scale 2 is "list@2x.gif".
QString atScale(const QString& name, int scale) {
    return scale == 1 ? name : tk::sourceAtScale(name, scale);
}

// The number is padded with zeros to the given digits: ("words", 7, 3) gives "words/007.gif".
QString numbered(const char* folder, int n, int digits) {
    return QStringLiteral("%1/%2.gif").arg(folder).arg(n, digits, 10, QLatin1Char('0'));
}

// Passes palette index 0 to encodeGif when the picture is transparent, and -1 when it is not.
QByteArray gif(const ShadedPicture& picture) {
    return encodeGif(picture.indexed, picture.transparent ? 0 : -1);
}

// The picture is encoded into memory; a failure throws, so no empty file is written under its
// name.
QByteArray png(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture))
        throw std::runtime_error("PNG encoder: " + writer.errorString().toStdString());
    return bytes;
}

// Encoded like png, at the quality given.
QByteArray jpeg(const QImage& picture, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(picture))
        throw std::runtime_error("JPEG encoder: " + writer.errorString().toStdString());
    return bytes;
}

}  // namespace

// Any encoder or writer failure throws and ends the run with the pictures written so far.
void writeAllPictures(AssetWriter& writer, const std::vector<vocabulary::ArabicRow>& rows,
                      const Fonts& fonts) {
    // Every picture at each scale in turn, the files of one picture side by side.
    for (const vocabulary::ArabicRow& row : rows) {
        // Only rows 1 and 120 pass a size to wordPicture; every other row passes an empty QSize.
        const QSize wordSize = row.number == 1     ? QSize(25, 37)
                               : row.number == 120 ? QSize(375, 0)
                                                   : QSize();
        // One row gives three files in turn: "words/001.gif", then its "@2x" and "@3x" files.
        for (int scale : kScales)
            writer.write(atScale(numbered("words", row.number, 3), scale),
                         gif(wordPicture(row, fonts, wordSize, scale)));
    }
    for (const vocabulary::ArabicRow& row : rows) {
        // As for the words, only row 1 passes a size.
        const QSize clueSize = row.number == 1 ? QSize(123, 39) : QSize();
        for (int scale : kScales)
            writer.write(atScale(numbered("clues", row.number, 3), scale),
                         gif(cluePicture(row, fonts, clueSize, scale)));
    }
    // The list pages run from 1 to kListCount with two-digit names ("lists/01.gif"); each
    // full-colour page is quantized to a palette before GIF encoding.
    for (int n = 1; n <= wordlists::kListCount; ++n) {
        for (int scale : kScales) {
            const QImage page =
                wordListPage(n, listPageSize(n), rows, fonts, currentEdition(fonts), scale);
            writer.write(atScale(numbered("lists", n, 2), scale), encodeGif(quantize(page)));
        }
    }
    // Grounds that the word and clue pictures are shaded for stay exact.
    for (int scale : kScales)
        writer.write(atScale(QStringLiteral("start.gif"), scale),
                     encodeGif(quantize(startPicture(fonts, scale), {kPictureGround})));
    for (int scale : kScales)
        writer.write(atScale(QStringLiteral("quiz.gif"), scale),
                     encodeGif(quantize(quizPicture(fonts, scale), {kPictureGround})));
    // The first edition's list is drawn at a fixed 560 by 390 and written as JPEG, at quality 88
    // for scale 1 and 95 for scales 2 and 3.
    for (int scale : kScales) {
        const QImage first =
            wordListPage(1, QSize(560, 390), rows, fonts, firstEdition(fonts), scale);
        writer.write(atScale(QStringLiteral("list01-first.jpg"), scale),
                     jpeg(first, scale == 1 ? 88 : 95));
    }
    // Each cursor file holds one picture, the hand drawn for that scale.
    for (int scale : kScales)
        writer.write(atScale(QStringLiteral("hand.cur"), scale),
                     encodeCursorFile({handCursor(scale)}));
    // The desktop's menus and the program's windows show the same icon.
    for (int size : desktopIconSizes())
        writer.write(QStringLiteral("icons/zenthar-%1.png").arg(size), png(desktopIcon(size)));
}

}  // namespace picgen
