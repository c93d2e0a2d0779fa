// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "program/Program.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    startProgram();
    return app.exec();
}
