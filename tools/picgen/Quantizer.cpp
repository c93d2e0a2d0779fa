// SPDX-License-Identifier: GPL-3.0-or-later
#include "Quantizer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace picgen {
namespace {

// One distinct colour and how many pixels have it.
struct Entry {
    QRgb rgb;
    qint64 count;
};

// Channel 0 is red, 1 green, and any other value blue.
int channel(QRgb c, int ch) {
    return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c);
}

// A slice [begin, end) of the colour list, the channel along which it spreads most, that spread,
// and its total pixel count.
struct Box {
    std::size_t begin, end;  // range of the colour list
    int axis = 0;
    int range = 0;
    qint64 pixels = 0;
};

void measure(const std::vector<Entry>& colours, Box& box) {
    int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
    box.pixels = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (int ch = 0; ch < 3; ++ch) {
            lo[ch] = std::min(lo[ch], channel(colours[i].rgb, ch));
            hi[ch] = std::max(hi[ch], channel(colours[i].rgb, ch));
        }
        box.pixels += colours[i].count;
    }
    box.axis = 0;
    for (int ch = 1; ch < 3; ++ch)
        if (hi[ch] - lo[ch] > hi[box.axis] - lo[box.axis]) box.axis = ch;
    box.range = hi[box.axis] - lo[box.axis];
}

QRgb meanColour(const std::vector<Entry>& colours, const Box& box) {
    qint64 sum[3] = {0, 0, 0};
    for (std::size_t i = box.begin; i < box.end; ++i)
        for (int ch = 0; ch < 3; ++ch) sum[ch] += channel(colours[i].rgb, ch) * colours[i].count;
    // Each channel is the pixel-weighted mean, rounded to nearest by adding half the count first:
    // one pixel of 0 and one of 255 give 128.
    const auto avg = [&](int ch) { return int((sum[ch] + box.pixels / 2) / box.pixels); };
    return qRgb(avg(0), avg(1), avg(2));
}

std::vector<QRgb> medianCut(std::vector<Entry> colours, int boxesWanted) {
    std::vector<Box> boxes;
    if (!colours.empty() && boxesWanted > 0) {
        boxes.push_back({0, colours.size()});
        measure(colours, boxes.back());
    }
    // Splitting stops at boxesWanted boxes, or sooner when no box holds two colours.
    while (static_cast<int>(boxes.size()) < boxesWanted) {
        // Split where wide ranges meet many pixels: thin ramps of antialiased
        // text still get colours of their own, while large grounds stay smooth.
        int best = -1;
        double bestScore = 0;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            if (boxes[b].end - boxes[b].begin < 2) continue;
            // A box with range 100 over 400 pixels scores 2000 and outranks one with range 10 over
            // 10000 pixels, which scores 1000.
            const double score = boxes[b].range * std::sqrt(double(boxes[b].pixels));
            if (score > bestScore) best = int(b), bestScore = score;
        }
        if (best < 0) break;
        Box box = boxes[best];
        const int axis = box.axis;
        // Ties on the axis fall back to the whole rgb value, so the split, and with it the
        // palette, is the same on every run.
        std::stable_sort(colours.begin() + box.begin, colours.begin() + box.end,
                         [axis](const Entry& a, const Entry& b) {
                             const int ca = channel(a.rgb, axis), cb = channel(b.rgb, axis);
                             return ca != cb ? ca < cb : a.rgb < b.rgb;
                         });
        qint64 acc = 0;
        std::size_t cut = box.begin + 1;
        // The cut lands after the first colour at which half the box's pixels are reached, but the
        // loop stops short of the last colour so both halves keep at least one: counts 1, 1, 10
        // split as {1, 1} and {10}.
        for (std::size_t i = box.begin; i < box.end - 1; ++i) {
            acc += colours[i].count;
            cut = i + 1;
            if (acc * 2 >= box.pixels) break;
        }
        Box lower{box.begin, cut}, upper{cut, box.end};
        measure(colours, lower);
        measure(colours, upper);
        boxes[best] = lower;
        // The upper half goes right after the lower, so boxes stay in colour-list order.
        boxes.insert(boxes.begin() + best + 1, upper);
    }
    std::vector<QRgb> palette;
    for (const Box& box : boxes) palette.push_back(meanColour(colours, box));
    return palette;
}

int nearest(const QVector<QRgb>& palette, QRgb c) {
    int best = 0;
    int bestDist = INT32_MAX;
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(c) - qRed(palette[i]), dg = qGreen(c) - qGreen(palette[i]),
                  db = qBlue(c) - qBlue(palette[i]);
        // Green weighs most and blue least; on equal distance the earlier palette entry wins.
        const int dist = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (dist < bestDist) best = i, bestDist = dist;
    }
    return best;
}

}  // namespace

QImage quantize(const QImage& picture, const QVector<QRgb>& keep, int maxColours) {
    if (keep.size() > maxColours)
        throw std::invalid_argument("more kept colours than the palette holds");
    // The conversion drops transparency, and or-ing in the full alpha byte makes each key match
    // colours built with qRgb, as those in keep are.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::unordered_map<QRgb, qint64> histogram;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) ++histogram[line[x] | 0xff000000u];
    }
    std::vector<Entry> colours;
    for (const auto& [colour, count] : histogram)
        if (!keep.contains(colour)) colours.push_back({colour, count});
    // The map's iteration order is not fixed, so sorting by value makes the input to median cut,
    // and thus the palette, repeatable.
    std::sort(colours.begin(), colours.end(),
              [](const Entry& a, const Entry& b) { return a.rgb < b.rgb; });

    QVector<QRgb> palette = keep;
    const int room = maxColours - int(keep.size());
    // When the remaining colours fit, each enters the palette exactly and no pixel changes colour.
    if (int(colours.size()) <= room) {
        for (const Entry& e : colours) palette << e.rgb;
    } else {
        for (QRgb c : medianCut(colours, room))
            if (!palette.contains(c)) palette << c;
    }
    // A picture with no pixels and nothing kept still gets a one-colour table.
    if (palette.isEmpty()) palette << qRgb(0, 0, 0);

    std::unordered_map<QRgb, int> index;
    for (const auto& [colour, count] : histogram) {
        const int k = int(palette.indexOf(colour));
        // Each distinct colour is mapped once, to its exact entry if present and otherwise to the
        // nearest, so the pixel loop below only looks it up.
        index[colour] = k >= 0 ? k : nearest(palette, colour);
    }
    QImage out(rgb.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) dst[x] = uchar(index[line[x] | 0xff000000u]);
    }
    return out;
}

}  // namespace picgen
