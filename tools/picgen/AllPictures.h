// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "AssetWriter.h"
#include "Fonts.h"
#include "vocabulary/ArabicContent.h"

namespace picgen {

// Draws every picture of the game and hands it to the writer under its name.
void writeAllPictures(AssetWriter& writer, const std::vector<vocabulary::ArabicRow>& rows,
                      const Fonts& fonts);

}  // namespace picgen
