// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the display as the game does and prints the window system it got.
#include <cstdio>

#include "program/Application.h"

int main(int argc, char** argv) {
    Application app(argc, argv);
    std::printf("%s\n", qPrintable(QGuiApplication::platformName()));
    return 0;
}
