// SPDX-License-Identifier: GPL-3.0-or-later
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
// The Qur'an font falls back to the Arabic one for the few signs it lacks
// (the ellipsis of an elided quotation).
Fonts loadFonts();

// A font at a whole pixel size with grey-level antialiasing and no hinting or
// fallback left to the system's settings.
QFont makeFont(const QString& family, int pixelSize, bool bold = false, bool italic = false);

// Throws std::runtime_error if a character of the text has no glyph in the
// font's own families, so that no picture shows a missing-glyph box or a
// glyph from whatever font the system would substitute.
void requireGlyphs(const QString& text, const QFont& font);

// The Uthmani text writes the open tanween with U+0657, U+065E and U+0656;
// the Qur'an font draws them at their own code points U+08F0 to U+08F2.
QString forQuranFont(QString text);

}  // namespace picgen
