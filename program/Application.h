// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

// Picks the window system before Qt opens one, and turns a display that cannot
// be opened into one plain line and a failed exit instead of Qt's abort. A base
// of Application so that it acts before QApplication's constructor runs.
class DisplayOpening {
protected:
    DisplayOpening();
    // The display is open: what Qt said on the way is passed on as usual.
    void opened();

private:
    struct Held {
        QtMsgType type;
        QByteArray category, file, function;
        int line;
        QString text;
    };
    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text);
    static std::vector<Held> held_;
    static QtMessageHandler previous_;
};

// The game's QApplication. Any exception an event handler lets out ends up in
// notify: its text goes to standard error and to a box with OK, and the game
// ends, as there is no telling what state it left the windows in.
class Application : private DisplayOpening, public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
