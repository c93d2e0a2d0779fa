// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <QStringList>
#include <stdexcept>

namespace picgen {
namespace {

// The font files are read only from these fixed folders; loadFonts throws when a file is missing
// from them.
const char* const kAmiriDir = "/usr/share/fonts/opentype/fonts-hosny-amiri/";
const char* const kLiberationDir = "/usr/share/fonts/truetype/liberation2/";

// Family -> the family that supplies the signs it lacks.
QHash<QString, QString>& fallbacks() {
    // Filled by loadFonts and read by makeFont, so a makeFont call made before loadFonts gets no
    // fallback for any family.
    static QHash<QString, QString> map;
    return map;
}

QString addFontFile(const QString& path) {
    // A failed load gives a negative id, and then the family lookup is skipped; both that case and
    // a file that names no family end in the same exception.
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families =
        id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        throw std::runtime_error("cannot load font file " + path.toStdString() +
                                 " (Debian packages fonts-hosny-amiri and fonts-liberation2)");
    return families.first();
}

}  // namespace

Fonts loadFonts() {
    Fonts fonts;
    const QString amiri = kAmiriDir;
    const QString liberation = kLiberationDir;
    fonts.arabic = addFontFile(amiri + "Amiri-Regular.ttf");
    // The family names of the bold and italic files are dropped; only the regular files' families
    // are stored in Fonts.
    addFontFile(amiri + "Amiri-Bold.ttf");
    fonts.quran = addFontFile(amiri + "AmiriQuran.ttf");
    // Has to be inserted before the first makeFont of the Qur'an family, or that font is built
    // with merging turned off and no fallback.
    fallbacks().insert(fonts.quran, fonts.arabic);
    fonts.sans = addFontFile(liberation + "LiberationSans-Regular.ttf");
    addFontFile(liberation + "LiberationSans-Bold.ttf");
    addFontFile(liberation + "LiberationSans-Italic.ttf");
    fonts.serif = addFontFile(liberation + "LiberationSerif-Regular.ttf");
    addFontFile(liberation + "LiberationSerif-Bold.ttf");
    addFontFile(liberation + "LiberationSerif-Italic.ttf");
    return fonts;
}

QFont makeFont(const QString& family, int pixelSize, bool bold, bool italic) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Any family without an entry gets an empty string here, so it takes the branch that turns all
    // font merging off.
    const QString fallback = fallbacks().value(family);
    if (fallback.isEmpty()) {
        font.setStyleStrategy(QFont::StyleStrategy(
            QFont::PreferAntialias | QFont::NoSubpixelAntialias | QFont::NoFontMerging));
    } else {
        // Merging stays on for the named fallback; requireGlyphs keeps the
        // system's own fallback from ever being reached.
        font.setFamilies({family, fallback});
        font.setStyleStrategy(
            QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    }
    return font;
}

void requireGlyphs(const QString& text, const QFont& font) {
    // Glyph coverage per family is cached for the life of the program and built once at 20 px, so
    // each family is looked up only on its first use.
    static QHash<QString, QRawFont> raw;
    QStringList families = font.families();
    // families() is empty for a font built without setFamilies, that is, one that has no fallback,
    // so its single family is checked instead.
    if (families.isEmpty()) families << font.family();
    for (const QString& family : families)
        if (!raw.contains(family)) raw.insert(family, QRawFont::fromFont(makeFont(family, 20)));
    for (const uint ucs : text.toUcs4()) {
        // Spaces and format characters such as joiners and direction marks are skipped, since they
        // need no glyph.
        if (QChar::isSpace(ucs) || QChar::category(ucs) == QChar::Other_Format) continue;
        bool found = false;
        // A character passes when any of the families has it; for example, a sign missing from the
        // Qur'an font passes if the Arabic font has it.
        for (const QString& family : families) found = found || raw[family].supportsCharacter(ucs);
        if (!found)
            throw std::runtime_error(QStringLiteral("no glyph for U+%1 in %2 (text \"%3\")")
                                         .arg(ucs, 4, 16, QLatin1Char('0'))
                                         .arg(families.join(", "), text)
                                         .toStdString());
    }
}

QString forQuranFont(QString text) {
    // Each replacement changes every occurrence in the copy taken by value; the caller's string is
    // left as it was.
    text.replace(QChar(0x0657), QChar(0x08F0));
    text.replace(QChar(0x065E), QChar(0x08F1));
    text.replace(QChar(0x0656), QChar(0x08F2));
    return text;
}

}  // namespace picgen
