#pragma once

#include <vector>

#include "ArabicContent.h"
#include "AssetWriter.h"
#include "Fonts.h"

namespace picgen {

// Draws every picture of the game and hands it to the writer under its name.
void writeAllPictures(AssetWriter& writer, const std::vector<ArabicRow>& rows, const Fonts& fonts);

}  // namespace picgen
