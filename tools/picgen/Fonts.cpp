#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <stdexcept>

namespace picgen {
namespace {

const char* const kAmiriDir = "/usr/share/fonts/opentype/fonts-hosny-amiri/";
const char* const kLiberationDir = "/usr/share/fonts/truetype/liberation2/";

QString addFontFile(const QString& path) {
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
    addFontFile(amiri + "Amiri-Bold.ttf");
    fonts.quran = addFontFile(amiri + "AmiriQuran.ttf");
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
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias |
                                               QFont::NoFontMerging));
    return font;
}

}  // namespace picgen
