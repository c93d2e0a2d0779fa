// The yardstick for start-up time: the least a Qt Widgets program does to put
// a window of the start window's size on screen.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(642, 551);
    window.show();
    return app.exec();
}
