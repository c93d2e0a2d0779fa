/*
 * Creates the Qt application, opens the start window, then runs the event loop.
 */
#include <QApplication>

#include "shell/Program.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    startProgram();
    return app.exec();
}
