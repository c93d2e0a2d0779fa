// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocabulary/Module1.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "vocabulary/Random.h"
#include "vocabulary/WordData.h"

namespace Module1 {

// Maps the 1-based index to the vector index: with ubound 123, t(1) is element 0, while t(0) and
// t(124) throw.
template <class T>
qsizetype Table<T>::checked(int i) const {
    if (i < 1 || i > ubound()) throw std::out_of_range("Subscript out of range");
    return i - 1;
}

// checked is defined only in this file, so these two element types are the only ones Table links
// with elsewhere.
template class Table<QString>;
template class Table<qint16>;

using vocabulary::builtInWord;
using vocabulary::kWordCount;

// Sized to kWordCount at static initialisation, holding default values until the Load functions
// fill them.
Table<QString> strMeaning(kWordCount);
Table<qint16> intCount(kWordCount);
Table<QString> strExample(kWordCount);
Table<QString> strChoices(kWordCount);
// Starts with ubound 0, so exists() is false until ShuffleOrder.
Table<qint16> intOrder;

void LoadMeanings() {
    for (int n = 1; n <= kWordCount; ++n) strMeaning(n) = QString::fromUtf8(builtInWord(n).meaning);
}

void LoadCounts() {
    for (int n = 1; n <= kWordCount; ++n) intCount(n) = builtInWord(n).count;
}

void LoadExamples() {
    for (int n = 1; n <= kWordCount; ++n) strExample(n) = QString::fromUtf8(builtInWord(n).example);
}

void LoadChoices() {
    for (int n = 1; n <= kWordCount; ++n) strChoices(n) = QString::fromUtf8(builtInWord(n).choices);
}

namespace {

// Int(range * u) + first, with the product in single precision.
qint16 drawWord(int range, int first) {
    // Example: range 25, first 26 and Rnd() 0.5 give floor(12.5) = 12, so word 38.
    const float product = static_cast<float>(range) * Random::Rnd();
    return static_cast<qint16>(static_cast<int>(std::floor(product)) + first);
}

}  // namespace

void ShuffleOrder() {
    const QTime now = Random::TimeOfDay();
    // The time is cut to whole seconds before dividing by the milliseconds in a day, so runs
    // within the same second seed alike; noon gives 0.5.
    const float dayFraction = static_cast<float>(
        QTime(now.hour(), now.minute(), now.second()).msecsSinceStartOfDay() / 86400000.0);
    Random::Randomize(dayFraction);

    // A word already placed is drawn again until a new one comes: the same
    // draws as comparing with every earlier place, without the comparing.
    intOrder = Table<qint16>(kWordCount);
    // Indexed by word number 1 to kWordCount; element 0 is unused.
    std::array<bool, kWordCount + 1> placed{};
    for (int i = 1; i <= kWordCount; ++i) {
        qint16 r = drawWord(kWordCount, 1);
        while (placed[r]) r = drawWord(kWordCount, 1);
        placed[r] = true;
        intOrder(i) = r;
    }
}

QString PickDistractor(qint16 intWord, qint16 intSlot) {
    const qint16 word = PickDistractorWord(intWord, intSlot);
    return word == 0 ? QString() : strMeaning(word);
}

QString RedrawDistractor(qint16 intWord, qint16 intSlot) {
    return strMeaning(RedrawDistractorWord(intWord, intSlot));
}

qint16 PickDistractorWord(qint16 intWord, qint16 intSlot) {
    if (intWord < 1 || intWord > kWordCount) return 0;
    // The reseed comes before the slot check, so an out-of-range slot still reseeds.
    Random::RandomizeFromTimer();
    if (intSlot < 0 || intSlot > 3) return 0;
    return RedrawDistractorWord(intWord, intSlot);
}

qint16 RedrawDistractorWord(qint16 intWord, qint16 intSlot) {
    // The four bands other than the word's own, in increasing order; band E
    // is only drawn over its first 15 words.
    struct Band {
        int first;
        int range;
    };
    static constexpr Band kBands[5] = {{1, 25}, {26, 25}, {51, 25}, {76, 25}, {101, 15}};
    // Word 60 is in band (60-1)/25 = 2, so slots 0, 1, 2, 3 draw from bands 0, 1, 3, 4: the slot
    // skips the word's own band.
    const int ownBand = (intWord - 1) / 25;
    const int band = intSlot < ownBand ? intSlot : intSlot + 1;
    return drawWord(kBands[band].range, kBands[band].first);
}

void resetForTesting() {
    // Fresh tables drop all contents, and intOrder goes back to not existing.
    strMeaning = Table<QString>(kWordCount);
    intCount = Table<qint16>(kWordCount);
    strExample = Table<QString>(kWordCount);
    strChoices = Table<QString>(kWordCount);
    intOrder = Table<qint16>();
}

}  // namespace Module1
