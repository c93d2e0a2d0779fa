// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/Application.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <stdexcept>

#include "game/Failure.h"

std::vector<DisplayOpening::Held> DisplayOpening::held_;
QtMessageHandler DisplayOpening::previous_ = nullptr;

namespace {

bool isSet(const char* variable) {
    return !qEnvironmentVariableIsEmpty(variable);
}

}  // namespace

// Under Wayland the compositor places every window and box where it likes;
// through its X server they keep the places the game gives them. The player's
// own choice of platform stands.
DisplayOpening::DisplayOpening() {
    if (!isSet("QT_QPA_PLATFORM")) {
        if (isSet("DISPLAY"))
            qputenv("QT_QPA_PLATFORM", isSet("WAYLAND_DISPLAY") ? "xcb;wayland" : "xcb");
        else if (isSet("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "wayland");
    }
    previous_ = qInstallMessageHandler(hold);
}

// Qt's complaints on the way are only worth showing if the display opened;
// if none did, Qt ends with a fatal message, and one line replaces them all.
void DisplayOpening::hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs("zenthar: cannot open a display to show the game on\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
    held_.push_back({type, context.category, context.file, context.function, context.line, text});
}

void DisplayOpening::opened() {
    qInstallMessageHandler(previous_);
    for (const Held& m : held_) {
        const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(),
                                         m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
    held_.clear();
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    opened();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    // The handlers that can fail end the game themselves (game::guarded); this
    // is the last resort for one that does not.
    std::optional<std::runtime_error> failure;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        failure.emplace(e.what());
    }
    // Out of the handler first: the box runs an event loop of its own.
    game::endOnFailure(*failure);
    return true;
}
