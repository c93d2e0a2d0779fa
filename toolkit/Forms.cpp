// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "toolkit/Form.h"

namespace tk {

namespace {

struct Entry {
    std::type_index type;
    QPointer<Form> form;
};

struct Registry {
    std::vector<Entry> entries;  // in load order
    bool ended = false;
    std::function<void()> endHandler = [] { QCoreApplication::exit(0); };
    std::function<void(Form&)> loadHook;
};

Registry& registry() {
    static Registry r;
    return r;
}

void forget(const Form& form) {
    auto& entries = registry().entries;
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const Entry& e) { return e.form == &form || !e.form; }),
                  entries.end());
}

// Windows go without any event; deleting later lets a handler of the window
// itself be the caller.
void discardAll() {
    const auto entries = std::exchange(registry().entries, {});
    for (const Entry& e : entries) {
        if (!e.form) continue;
        e.form->hide();
        e.form->deleteLater();
    }
}

// A screen that shrinks or goes away must not leave a window out of reach.
void keepAllOnScreen() {
    for (Form* form : Forms::loaded())
        if (form->isVisible()) form->keepOnScreen();
}

void watchScreen(QScreen* screen) {
    QObject::connect(screen, &QScreen::availableGeometryChanged, qApp, keepAllOnScreen,
                     Qt::QueuedConnection);
}

void watchScreens() {
    static bool watching = false;
    if (watching) return;
    watching = true;
    for (QScreen* screen : QGuiApplication::screens()) watchScreen(screen);
    QObject::connect(qApp, &QGuiApplication::screenAdded, qApp, watchScreen);
    // Qt has moved the windows to another screen by the time this runs.
    QObject::connect(qApp, &QGuiApplication::screenRemoved, qApp, keepAllOnScreen,
                     Qt::QueuedConnection);
}

}  // namespace

Form* Forms::find(std::type_index type) {
    for (const Entry& e : registry().entries)
        if (e.type == type && e.form) return e.form;
    return nullptr;
}

Form& Forms::load(std::type_index type, const std::function<Form*()>& create) {
    // Hiding the last shown window must not quit: a hidden window is still loaded.
    QApplication::setQuitOnLastWindowClosed(false);
    watchScreens();
    Form* form = create();
    // Registered before Form_Load so that the handler's own references find it.
    registry().entries.push_back({type, form});
    if (registry().loadHook) registry().loadHook(*form);
    form->Form_Load();
    return *form;
}

bool Forms::isLoaded(const Form& form) {
    for (const Entry& e : registry().entries)
        if (e.form == &form) return true;
    return false;
}

bool Forms::Unload(Form& form) {
    if (!isLoaded(form)) return false;
    if (!form.mayUnload(vbFormCode) || !isLoaded(form)) return false;
    unloadAsked(form);
    return true;
}

void Forms::unloadAsked(Form& form) {
    form.Form_Unload();
    emit form.Unloading();
    forget(form);
    form.hide();
    form.deleteLater();
    if (registry().entries.empty()) end();
}

void Forms::End() {
    discardAll();
    end();
}

void Forms::end() {
    Registry& r = registry();
    if (r.ended) return;
    r.ended = true;
    if (r.endHandler) r.endHandler();
}

bool Forms::hasEnded() {
    return registry().ended;
}

void Forms::setEndHandler(std::function<void()> handler) {
    registry().endHandler = std::move(handler);
}

void Forms::setLoadHook(std::function<void(Form&)> hook) {
    registry().loadHook = std::move(hook);
}

void Forms::resetForTesting() {
    discardAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    registry().ended = false;
    registry().loadHook = {};
}

std::vector<Form*> Forms::loaded() {
    std::vector<Form*> forms;
    for (const Entry& e : registry().entries)
        if (e.form) forms.push_back(e.form);
    return forms;
}

}  // namespace tk
