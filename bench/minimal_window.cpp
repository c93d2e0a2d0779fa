// The yardsticks for start-up time: the least a Qt Widgets program does to put
// a window of the start window's size on screen, and, with --button, the same
// window holding one labelled button (which costs Qt its font and style set-up).
#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(642, 551);
    if (argc > 1 && std::strcmp(argv[1], "--button") == 0) {
        auto* button = new QPushButton(QStringLiteral("Game"), &window);
        button->setGeometry(160, 440, 105, 25);
    }
    window.show();
    return app.exec();
}
