// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

#include "Fonts.h"
#include "vocabulary/ArabicContent.h"

namespace picgen {

// The ground that word and clue pictures are drawn for; it is their
// transparent colour, and the edges of the white script are shaded towards it.
constexpr QRgb kPictureGround = 0xff008000;

struct ShadedPicture {
    QImage indexed;    // index 0 is the ground, the last index is white
    bool transparent;  // index 0 transparent, or an opaque ground
};

// Word picture: the word, or a verb's forms side by side, in 4 colours.
// A dimension of `exact` above 0 is fixed; the script is fitted into it, never cut.
// At a `scale` above 1 the same fitted script is drawn at that many times the
// pixels, for screens with as many device pixels to each of ours.
ShadedPicture wordPicture(const vocabulary::ArabicRow& row, const Fonts& fonts, QSize exact = {},
                          int scale = 1);

// Clue picture: the Arabic phrase, or the English hint, wrapped and fitted.
ShadedPicture cluePicture(const vocabulary::ArabicRow& row, const Fonts& fonts, QSize exact = {},
                          int scale = 1);

}  // namespace picgen
