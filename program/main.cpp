// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/Application.h"
#include "program/Program.h"

int main(int argc, char** argv) {
    // Built before startProgram, whose windows need a running QApplication.
    Application app(argc, argv);
    startProgram();
    return app.exec();
}
