// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The built-in content of the 123 words, in word-number order. The loaders of
// Module1 copy it into the program-wide tables; the picture generator draws the
// word-list pages from the same rows, so a page can never disagree with the quiz.

namespace vocabulary {

constexpr int kWordCount = 123;

struct WordRow {
    const char* meaning;  // UTF-8, exactly as the quiz shows it
    short count;          // occurrences in the Qur'an; 0 for parts of words
    const char* example;  // English example phrase (second clue)
    const char* choices;  // four options joined by ':', correct one first
};

// Row of word number n, 1 to 123.
const WordRow& builtInWord(int n);

// The counts of all the words together: the most a whole run of the quiz can score.
int countTotal();

}  // namespace vocabulary
