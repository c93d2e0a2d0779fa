// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every built-in picture of the game from the word table and the Arabic
// content file:  zenthar_picgen <source-dir> <out-dir>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "AllPictures.h"
#include "AssetWriter.h"
#include "Fonts.h"
#include "vocabulary/ArabicContent.h"

int main(int argc, char** argv) {
    // Set before the QGuiApplication is constructed, because the platform is chosen then; the
    // offscreen platform lets the tool draw with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The arguments include the program's own name, so three means the two directories; a wrong
    // count exits with 2, apart from the 1 used for failures below.
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: zenthar_picgen <source-dir> <out-dir>\n");
        return 2;
    }
    // Any std::exception from loading fonts, reading the content file or drawing and writing
    // pictures, such as a page whose text would fall below a legible size, ends the run with its
    // message and exit code 1.
    try {
        const picgen::Fonts fonts = picgen::loadFonts();
        const auto rows =
            vocabulary::readArabicContent(QDir(args[1]).filePath("vocabulary/arabic.tsv"));
        picgen::AssetWriter writer(args[2]);
        picgen::writeAllPictures(writer, rows, fonts);
        writer.writeResourceList();
        std::printf("%d files written to %s\n", writer.fileCount(), qPrintable(args[2]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zenthar_picgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
