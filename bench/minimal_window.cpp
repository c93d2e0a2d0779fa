// SPDX-License-Identifier: GPL-3.0-or-later
// The yardsticks for start-up time: the least a Qt Widgets program does to put
// a window of the start window's size on screen; with --button, the same window
// holding one labelled button (Qt loads its fonts only to paint the caption,
// after the window is up); with --label, one label sized to its text before the
// window shows, which makes Qt read the font configuration first, as any window
// that fits a control to its text must.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(642, 551);
    const char* variant = argc > 1 ? argv[1] : "";
    if (std::strcmp(variant, "--button") == 0) {
        auto* button = new QPushButton(QStringLiteral("Game"), &window);
        button->setGeometry(160, 440, 105, 25);
    } else if (std::strcmp(variant, "--label") == 0) {
        auto* label = new QLabel(QStringLiteral("Version 1.1.0  (Oct. 2007)"), &window);
        label->move(253, 472);
        label->adjustSize();
    }
    window.show();
    return app.exec();
}
