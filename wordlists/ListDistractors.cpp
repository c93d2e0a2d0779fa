#include "wordlists/ListDistractors.h"

#include <cmath>

#include "vocabulary/Module1.h"
#include "vocabulary/Random.h"

namespace wordlists {
namespace {

constexpr int kMaxRedraws = 16;

struct Band {
    int first;
    int range;
};

// The band PickDistractor draws slot from for word w: the slot-th band other
// than w's own, with band E drawn over its first 15 words only.
Band distractorBand(qint16 w, qint16 slot) {
    static constexpr Band kBands[5] = {{1, 25}, {26, 25}, {51, 25}, {76, 25}, {101, 15}};
    const int ownBand = (w - 1) / 25;
    return kBands[slot < ownBand ? slot : slot + 1];
}

bool clashes(const QString& text, const QStringList& placed) {
    for (const QString& other : placed)
        if (readsLike(text, other)) return true;
    return false;
}

}  // namespace

bool readsLike(const QString& a, const QString& b) {
    return a.simplified() == b.simplified();
}

QString pickListDistractor(qint16 w, qint16 slot, const QStringList& placed) {
    QString text = Module1::PickDistractor(w, slot);
    if (text.isEmpty()) return text;
    // PickDistractor reseeds from the timer before its draw, so asking it again
    // within the same tick would repeat its answer: the redraws continue the
    // generator instead.
    const Band band = distractorBand(w, slot);
    for (int i = 0; i < kMaxRedraws && clashes(text, placed); ++i) {
        const float product = static_cast<float>(band.range) * Random::Rnd();
        text = Module1::strMeaning(static_cast<int>(std::floor(product)) + band.first);
    }
    return text;
}

}  // namespace wordlists
