// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptPictures.h"

#include <QPainter>
#include <algorithm>
#include <stdexcept>

#include "Ink.h"
#include "Ornaments.h"

namespace picgen {
namespace {

struct Limits {
    int minW, maxW, minH, maxH;
};
constexpr Limits kWordLimits{24, 571, 28, 56};
constexpr Limits kClueLimits{32, 255, 19, 79};
constexpr int kMargin = 3;
constexpr int kWordShades = 4;  // ground, two edge shades, white
constexpr int kClueShades = 8;  // finer edges keep the small marks of a verse legible

// Hints that stand on an opaque ground in the quiz window.
bool opaqueHint(int word) {
    return word == 3 || word == 100 || word == 120;
}

// Places the ink centred on a ground of the given size and reduces its
// coverage to `shades` levels between the ground and white, and between the
// ground and gold for the marked words where there are any.
QImage shade(const QImage& ink, QSize size, int shades) {
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.drawImage((size.width() - ink.width()) / 2, (size.height() - ink.height()) / 2, ink);
    }
    bool marked = false;
    for (int y = 0; y < size.height() && !marked; ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < size.width() && !marked; ++x) marked = markedInk(src[x]);
    }
    const auto levels = [&](QRgb top) {
        QVector<QRgb> table;
        for (int k = 1; k < shades; ++k) {
            const auto mix = [&](int ground, int full) {
                return ground + (full - ground) * k / (shades - 1);
            };
            table << qRgb(mix(qRed(kPictureGround), qRed(top)),
                          mix(qGreen(kPictureGround), qGreen(top)),
                          mix(qBlue(kPictureGround), qBlue(top)));
        }
        return table;
    };
    // Gold before white, so that white stays the last index.
    const QVector<QRgb> table = QVector<QRgb>{kPictureGround} +
                                (marked ? levels(kGold.rgb()) : QVector<QRgb>()) +
                                levels(qRgb(255, 255, 255));
    const int whiteFrom = marked ? shades - 1 : 0;
    QImage out(size, QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < size.height(); ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            const int level = (qAlpha(src[x]) * (shades - 1) + 127) / 255;
            dst[x] = uchar(level == 0 ? 0 : level + (markedInk(src[x]) ? 0 : whiteFrom));
        }
    }
    return out;
}

// A fixed frame keeps a thinner margin than one fitted to the script, so that
// its script stands as tall as the frame allows.
int marginFor(QSize exact) {
    return exact.width() <= 0 && exact.height() <= 0 ? kMargin : 1;
}

// A dimension of `exact` that is 0 is free within the limits.
QSize finalSize(const QImage& ink, const Limits& limits, QSize exact) {
    const int margin = marginFor(exact);
    return {exact.width() > 0 ? exact.width()
                              : std::clamp(ink.width() + 2 * margin, limits.minW, limits.maxW),
            exact.height() > 0 ? exact.height()
                               : std::clamp(ink.height() + 2 * margin, limits.minH, limits.maxH)};
}

bool fits(const QImage& ink, const Limits& limits, QSize exact) {
    const int margin = marginFor(exact);
    const int maxW = exact.width() > 0 ? exact.width() : limits.maxW;
    const int maxH = exact.height() > 0 ? exact.height() : limits.maxH;
    return !ink.isNull() && ink.width() + 2 * margin <= maxW && ink.height() + 2 * margin <= maxH;
}

[[noreturn]] void cannotFit(const char* what, int word) {
    throw std::runtime_error(std::string("the ") + what + " of word " + std::to_string(word) +
                             " does not fit its picture even at the smallest legible size");
}

// A list of names, too long for one line, takes two: the first half on top.
// The lines interlock, as the marks of one line leave room for the other's.
QImage inkForms(const vocabulary::ArabicRow& row, const QFont& font, int gap, int lines) {
    QStringList forms;
    bool joinedAlone = false;
    for (const QString& form : row.forms) {
        forms << roomForMadda(form);
        joinedAlone = joinedAlone || form.startsWith(QChar(0x0640)) || form.endsWith(QChar(0x0640));
    }
    // A suffix or prefix drawn alone has only a tatweel beside it, and the
    // font sets its marks as high as over a whole word.
    if (lines == 1) return inkLine(forms, font, gap, true, {}, joinedAlone);
    const int half = int(forms.size() + 1) / 2;
    return stackLines(
        {inkLine(forms.mid(0, half), font, gap, true), inkLine(forms.mid(half), font, gap, true)},
        -font.pixelSize() / 3);
}

}  // namespace

ShadedPicture wordPicture(const vocabulary::ArabicRow& row, const Fonts& fonts, QSize exact,
                          int scale) {
    // Short words grow until they stand as tall as the words whose ascenders
    // and marks fill the height.
    constexpr int kLargest = 64, kSmallest = 12;
    const int mostLines = row.formCounts.isEmpty() ? 1 : 2;
    for (int lines = 1; lines <= mostLines; ++lines) {
        for (int px = kLargest; px >= kSmallest; --px) {
            const QFont font = makeFont(fonts.arabic, px);
            int gap = lines == 1 ? px : px / 2;
            QImage ink = inkForms(row, font, gap, lines);
            if (!fits(ink, kWordLimits, exact)) continue;
            // One line of names that had to shrink below the verbs' size reads
            // better as two.
            if (lines < mostLines && px < 16) break;
            // Forms spread over a fixed width rather than huddle in its middle.
            if (exact.width() > 0 && row.forms.size() > 1) {
                const int spare = exact.width() - 2 * marginFor(exact) - ink.width();
                gap += spare / int(row.forms.size() - 1);
                const QImage wider = inkForms(row, font, gap, lines);
                if (fits(wider, kWordLimits, exact)) ink = wider;
            }
            const QSize size = finalSize(ink, kWordLimits, exact);
            if (scale > 1)
                ink = inkForms(row, makeFont(fonts.arabic, px * scale), gap * scale, lines);
            return {shade(ink, size * scale, kWordShades), true};
        }
    }
    cannotFit("word", row.number);
}

ShadedPicture cluePicture(const vocabulary::ArabicRow& row, const Fonts& fonts, QSize exact,
                          int scale) {
    const bool hint = row.isHint();
    // A fixed frame is filled, however short its phrase.
    const int largest = hint ? 16 : exact.width() > 0 ? 40 : 24, smallest = hint ? 10 : 12;
    const QString text = hint ? row.clue : forQuranFont(row.clue);
    for (int px = largest; px >= smallest; --px) {
        const auto fontAt = [&](int size) {
            return hint ? makeFont(fonts.sans, size, true) : makeFont(fonts.quran, size);
        };
        const QFont font = fontAt(px);
        for (int count = 1; count <= 3; ++count) {
            const QList<PhraseLine> lines = phraseLines(text, row.taught, kGold, count, font);
            const auto inkAt = [&](int times) {
                QVector<QImage> inks;
                for (const PhraseLine& line : lines)
                    inks << inkLine({line.text}, fontAt(px * times), 0, !hint, line.colours);
                return stackLines(inks, std::max(2, px / 6) * times);
            };
            const QImage ink = inkAt(1);
            if (!fits(ink, kClueLimits, exact)) continue;
            return {shade(scale > 1 ? inkAt(scale) : ink,
                          finalSize(ink, kClueLimits, exact) * scale, kClueShades),
                    !(hint && opaqueHint(row.number))};
        }
    }
    cannotFit("clue", row.number);
}

}  // namespace picgen
