// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include "Fonts.h"

namespace picgen {

// Both are drawn at `scale` times their pixels for screens with that many
// device pixels to each of ours.
//
// The start window's title page, 642 x 550: banner, a verse in calligraphy, a
// medallion with a question mark, and a calm band where the buttons, the
// version label and the text box lie.
QImage startPicture(const Fonts& fonts, int scale = 1);

// The quiz window's picture, 642 x 551: a green-tinted mosque under the same
// banner, with the framed Clues, Score and Question areas.
QImage quizPicture(const Fonts& fonts, int scale = 1);

}  // namespace picgen
