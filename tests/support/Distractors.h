// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "vocabulary/Module1.h"

// What the tests expect of the distractor draw, written out rather than
// derived, so that a slip in the program's arithmetic cannot hide in them.

// Each meaning names its own word, so a drawn meaning tells which word was drawn.
inline void loadNumberedMeanings() {
    for (int n = 1; n <= 123; ++n) Module1::strMeaning(n) = QString::number(n);
}

struct WordSpan {
    int first;
    int last;
};

// The five bands of words: A to E.
inline constexpr WordSpan kBands[5] = {{1, 25}, {26, 50}, {51, 75}, {76, 100}, {101, 123}};

// The words a distractor is drawn from, by the band of the asked word and
// the slot: the other four bands in order, band E over its first 15 words only.
inline constexpr WordSpan kSlotBands[5][4] = {
    /* A */ {{26, 50}, {51, 75}, {76, 100}, {101, 115}},
    /* B */ {{1, 25}, {51, 75}, {76, 100}, {101, 115}},
    /* C */ {{1, 25}, {26, 50}, {76, 100}, {101, 115}},
    /* D */ {{1, 25}, {26, 50}, {51, 75}, {101, 115}},
    /* E */ {{1, 25}, {26, 50}, {51, 75}, {76, 100}},
};

inline WordSpan slotBand(int word, int slot) {
    for (int band = 0; band < 5; ++band)
        if (word <= kBands[band].last) return kSlotBands[band][slot];
    return {0, -1};
}
