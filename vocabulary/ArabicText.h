// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "vocabulary/ArabicContent.h"

// The Arabic side of the 123 words as text: what the word and clue pictures
// show, for players who cannot see them. Read from the built-in copy of the
// content the pictures are drawn from, once, when first asked for.
namespace vocabulary {

// Word n (1 to 123) in Arabic; a verb's related forms are joined by the Arabic
// comma. Throws std::out_of_range for any other n.
QString arabicWord(int n);

// Word n as an English voice can read it aloud, in the Latin letters of the
// content file's reading column; forms joined by an English comma. Throws
// std::out_of_range like arabicWord.
QString wordReading(int n);

// The phrase of word n's clue picture: a quotation in Arabic, or the English
// hint for the few words that have no quotation.
QString cluePhrase(int n);

// Word n's clue picture as an English voice can say it: the English hint
// itself, or what kind of Arabic phrase it shows.
QString clueReading(int n);

// Word n's whole row of the content, as the word-list pages draw it.
const ArabicRow& arabicRow(int n);

}  // namespace vocabulary
