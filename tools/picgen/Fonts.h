#pragma once

#include <QFont>
#include <QString>

namespace picgen {

// Families of the fonts loaded from their files, so that no picture depends on
// which font the system would have picked.
struct Fonts {
    QString arabic;  // vowelled words in ordinary spelling
    QString quran;   // Uthmani spelling with all its marks
    QString sans;
    QString serif;
};

// Throws std::runtime_error naming a font file that is missing or unreadable.
Fonts loadFonts();

// A font at a whole pixel size with grey-level antialiasing and no hinting or
// fallback left to the system's settings.
QFont makeFont(const QString& family, int pixelSize, bool bold = false, bool italic = false);

}  // namespace picgen
