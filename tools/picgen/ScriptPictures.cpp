#include "ScriptPictures.h"

#include <QPainter>
#include <algorithm>
#include <stdexcept>

#include "Ink.h"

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
// coverage to `shades` levels between the ground and white.
QImage shade(const QImage& ink, QSize size, int shades) {
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.drawImage((size.width() - ink.width()) / 2, (size.height() - ink.height()) / 2, ink);
    }
    QVector<QRgb> table;
    for (int k = 0; k < shades; ++k) {
        const auto mix = [&](int ground) { return ground + (255 - ground) * k / (shades - 1); };
        table << qRgb(mix(qRed(kPictureGround)), mix(qGreen(kPictureGround)),
                      mix(qBlue(kPictureGround)));
    }
    QImage out(size, QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < size.height(); ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < size.width(); ++x)
            dst[x] = uchar((qAlpha(src[x]) * (shades - 1) + 127) / 255);
    }
    return out;
}

// A dimension of `exact` that is 0 is free within the limits.
QSize finalSize(const QImage& ink, const Limits& limits, QSize exact) {
    return {exact.width() > 0 ? exact.width()
                              : std::clamp(ink.width() + 2 * kMargin, limits.minW, limits.maxW),
            exact.height() > 0 ? exact.height()
                               : std::clamp(ink.height() + 2 * kMargin, limits.minH, limits.maxH)};
}

bool fits(const QImage& ink, const Limits& limits, QSize exact) {
    const int maxW = exact.width() > 0 ? exact.width() : limits.maxW;
    const int maxH = exact.height() > 0 ? exact.height() : limits.maxH;
    return !ink.isNull() && ink.width() + 2 * kMargin <= maxW && ink.height() + 2 * kMargin <= maxH;
}

[[noreturn]] void cannotFit(const char* what, int word) {
    throw std::runtime_error(std::string("the ") + what + " of word " + std::to_string(word) +
                             " does not fit its picture even at the smallest legible size");
}

}  // namespace

ShadedPicture wordPicture(const vocabulary::ArabicRow& row, const Fonts& fonts, QSize exact) {
    constexpr int kLargest = 32, kSmallest = 16;
    for (int px = kLargest; px >= kSmallest; --px) {
        const QFont font = makeFont(fonts.arabic, px);
        int gap = px;
        QImage ink = inkLine(row.forms, font, gap, true);
        if (!fits(ink, kWordLimits, exact)) continue;
        // Forms spread over a fixed width rather than huddle in its middle.
        if (exact.width() > 0 && row.forms.size() > 1) {
            const int spare = exact.width() - 2 * kMargin - ink.width();
            gap += spare / int(row.forms.size() - 1);
            const QImage wider = inkLine(row.forms, font, gap, true);
            if (fits(wider, kWordLimits, exact)) ink = wider;
        }
        return {shade(ink, finalSize(ink, kWordLimits, exact), kWordShades), true};
    }
    cannotFit("word", row.number);
}

ShadedPicture cluePicture(const vocabulary::ArabicRow& row, const Fonts& fonts, QSize exact) {
    const bool hint = row.isHint();
    const int largest = hint ? 16 : 24, smallest = hint ? 10 : 12;
    const QString text = hint ? row.clue : forQuranFont(row.clue);
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int px = largest; px >= smallest; --px) {
        const QFont font = hint ? makeFont(fonts.sans, px, true) : makeFont(fonts.quran, px);
        for (int lines = 1; lines <= 3; ++lines) {
            QVector<QImage> inks;
            for (const QString& line : balancedLines(words, lines, font))
                inks << inkLine({line}, font, 0, !hint);
            const QImage ink = stackLines(inks, std::max(2, px / 6));
            if (!fits(ink, kClueLimits, exact)) continue;
            return {shade(ink, finalSize(ink, kClueLimits, exact), kClueShades),
                    !(hint && opaqueHint(row.number))};
        }
    }
    cannotFit("clue", row.number);
}

}  // namespace picgen
