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
#include "wordlists/ListRanges.h"

namespace picgen {
namespace {

QString numbered(const char* folder, int n, int digits) {
    return QStringLiteral("%1/%2.gif").arg(folder).arg(n, digits, 10, QLatin1Char('0'));
}

QByteArray gif(const ShadedPicture& picture) {
    return encodeGif(picture.indexed, picture.transparent ? 0 : -1);
}

QByteArray png(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture))
        throw std::runtime_error("PNG encoder: " + writer.errorString().toStdString());
    return bytes;
}

QByteArray jpeg(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(88);
    if (!writer.write(picture))
        throw std::runtime_error("JPEG encoder: " + writer.errorString().toStdString());
    return bytes;
}

}  // namespace

void writeAllPictures(AssetWriter& writer, const std::vector<vocabulary::ArabicRow>& rows,
                      const Fonts& fonts) {
    for (const vocabulary::ArabicRow& row : rows) {
        const QSize wordSize = row.number == 1     ? QSize(25, 37)
                               : row.number == 120 ? QSize(375, 0)
                                                   : QSize();
        writer.write(numbered("words", row.number, 3), gif(wordPicture(row, fonts, wordSize)));
    }
    for (const vocabulary::ArabicRow& row : rows) {
        const QSize clueSize = row.number == 1 ? QSize(123, 39) : QSize();
        writer.write(numbered("clues", row.number, 3), gif(cluePicture(row, fonts, clueSize)));
    }
    for (int n = 1; n <= wordlists::kListCount; ++n) {
        const QImage page = wordListPage(n, listPageSize(n), rows, fonts, currentEdition(fonts));
        writer.write(numbered("lists", n, 2), encodeGif(quantize(page)));
    }
    // Grounds that the word and clue pictures are shaded for stay exact.
    writer.write(QStringLiteral("start.gif"),
                 encodeGif(quantize(startPicture(fonts), {kPictureGround})));
    writer.write(QStringLiteral("quiz.gif"),
                 encodeGif(quantize(quizPicture(fonts), {kPictureGround})));
    writer.write(QStringLiteral("list01-first.jpg"),
                 jpeg(wordListPage(1, QSize(560, 390), rows, fonts, firstEdition(fonts))));
    writer.write(QStringLiteral("hand.cur"), encodeIconFile(true, {handCursor()}));
    writer.write(QStringLiteral("book.ico"), encodeIconFile(false, bookIcon()));
    // For the desktop's menus only: the program itself shows book.ico.
    for (int size : desktopIconSizes())
        writer.writeUnlisted(QStringLiteral("icons/zenthar-%1.png").arg(size),
                             png(desktopIcon(size)));
}

}  // namespace picgen
