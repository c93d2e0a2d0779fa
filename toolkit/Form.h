// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QWidget>
#include <functional>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "toolkit/Design.h"

namespace tk {

// Why a window is asked to unload.
constexpr int vbFormControlMenu = 0;  // the user's close box, system menu or close key
constexpr int vbFormCode = 1;         // the program's own Unload

template <class C>
class Kept;

// A top-level window built from its stored design. A window object lives from
// its load to its unload; loading it again builds it afresh from the design.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const FormDesign& design);
    ~Form() override;

    void Show();  // never modal
    void Hide();

    // Outer position and size in twips. The outer size is the client area plus
    // a fixed frame allowance, so moving one window onto another's place and
    // size gives it the same client area on every platform.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void Move(double left, double top, double width, double height);
    void setSize(double width, double height);

    // The window's frame where the other's frame is; with its size, the client
    // area takes the other's size too. All windows wear the same frame, so the
    // client areas are matched: the window manager honours a client position
    // even for a window it has not framed yet.
    void takePlaceOf(const Form& other, bool withItsSize);
    // The window in the middle of the available area of the primary screen.
    void centreOnScreen();
    // Moves the window, frame and all, inside the available area of its screen.
    void keepOnScreen();

    static constexpr int kFrameWidthTwips = 90;    // outer width minus client width
    static constexpr int kFrameHeightTwips = 375;  // outer height minus client height

    // The control named in the design, for code outside the window (tests,
    // tools) that knows controls by name; the window itself reaches them
    // through its typed members (Kept). Throws std::logic_error if there is
    // none of that name and type.
    template <class T>
    T* control(const QString& name) const {
        T* c = findChild<T*>(name);
        if (!c) missingControl(name);
        return c;
    }

signals:
    // After the window's own Form_QueryUnload let it go: whoever else decides
    // whether it may unload sets cancel to keep it.
    void QueryUnload(bool& cancel, int unloadMode);
    // After the window's own Form_Unload, while it is still loaded.
    void Unloading();

protected:
    friend class Forms;
    virtual void Form_Load() {}
    // Cancel set to true keeps the window; unloadMode is vbFormControlMenu or vbFormCode.
    virtual void Form_QueryUnload(bool& cancel, int unloadMode) {
        Q_UNUSED(cancel);
        Q_UNUSED(unloadMode);
    }
    virtual void Form_Unload() {}
    // The pointer moved over the window's own surface, not over a control.
    virtual void Form_MouseMove() {}

    void closeEvent(QCloseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    template <class C>
    friend class Kept;
    // Points every member of `controls` that a design row names at the
    // control that row built; `type` is the struct's type.
    void keep(void* controls, const std::type_info& type) const;
    [[noreturn]] void missingControl(const QString& name) const;
    // Form_QueryUnload, then QueryUnload unless the window kept itself.
    bool mayUnload(int unloadMode);
    QMargins frame() const;
    void placeClientAt(QPoint topLeft);
    const FormDesign& design_;
    std::vector<QWidget*> built_;  // one control per design row, in row order
    QImage background_;
    Colour back_;
};

// The typed members of a window's controls, filled from its design as the
// window is built. A window inherits it after tk::Form and names it in its
// constructor, before any member that uses the controls:
//     class frmStart : public tk::Form, private tk::Kept<frmStartControls>
//     frmStart::frmStart() : tk::Form(frmStartDesign()), Kept(this) {}
template <class C>
class Kept : public C {
protected:
    explicit Kept(const Form* form) { form->keep(static_cast<C*>(this), typeid(C)); }
};

// The program's windows: each exists at most once and is not loaded, loaded
// and hidden, or loaded and shown.
class Forms {
public:
    // The loaded window of type F; loads it hidden (running its Form_Load) if
    // it is not loaded yet, as reading any of its controls does.
    template <class F>
    static F& get() {
        if (Form* f = find(typeid(F))) return static_cast<F&>(*f);
        return static_cast<F&>(load(typeid(F), [] { return new F; }));
    }
    template <class F>
    static bool isLoaded() {
        return find(typeid(F)) != nullptr;
    }
    static bool isLoaded(const Form& form);

    // Asks the window (vbFormCode), unloads it unless it cancels, and ends the
    // program when no window is loaded any more. Returns whether it unloaded.
    // Safe to call from the window's own handlers.
    static bool Unload(Form& form);

    // Ends the program at once: every window goes without QueryUnload or Unload.
    static void End();
    static bool hasEnded();

    // What ending the program does; by default it quits the event loop. Tests
    // replace it to watch the end without leaving the test.
    static void setEndHandler(std::function<void()> handler);
    // Runs for every window as it loads, before its Form_Load, whoever asked
    // for it: where the program connects a window to the others.
    static void setLoadHook(std::function<void(Form&)> hook);
    // Unloads everything silently and forgets the end and the load hook, for
    // the next test.
    static void resetForTesting();

    // Every loaded window, in load order.
    static std::vector<Form*> loaded();

private:
    friend class Form;
    static Form* find(std::type_index type);
    static Form& load(std::type_index type, const std::function<Form*()>& create);
    // Runs Form_Unload and removes the window; the question was already asked.
    static void unloadAsked(Form& form);
    static void end();
};

}  // namespace tk
