// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QPointer>

#include "toolkit/Controls.h"
#include "toolkit/Twips.h"

namespace tk {

namespace {

// A screen reader hears a control go and come with the panel over it.
void tellScreenReader(QWidget* control, QAccessible::Event change) {
    if (!control->isVisible()) return;
    QAccessibleEvent event(control, change);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

Frame::Frame(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::NoFrame);
}

void Frame::setBackColor(Colour c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(c, pal.color(QPalette::Window)));
    setPalette(pal);
    setAutoFillBackground(true);
}

bool Frame::isCovered(const QWidget* control) {
    return control->property("tkCoveredBy").toInt() > 0;
}

void Frame::showEvent(QShowEvent* e) {
    QFrame::showEvent(e);
    cover();
}

void Frame::hideEvent(QHideEvent* e) {
    QFrame::hideEvent(e);
    uncover();
}

// Stacked below the panel: a sibling earlier in its parent's children, or inside one.
bool Frame::beneath(const QWidget* w) const {
    const QWidget* sibling = w;
    while (sibling && sibling->parentWidget() != parentWidget()) sibling = sibling->parentWidget();
    if (!sibling) return false;
    const QObjectList& stack = parentWidget()->children();
    return stack.indexOf(const_cast<QWidget*>(sibling)) < stack.indexOf(const_cast<Frame*>(this));
}

// Panels may overlap, so a control counts the panels over it and gets its own
// focus back when the last one goes.
void Frame::cover() {
    if (covering_) return;
    covering_ = true;
    QWidget* form = window();
    const QRect area(mapTo(form, QPoint(0, 0)), size());
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w == this || isAncestorOf(w) || w->isAncestorOf(this)) continue;
        if (!QRect(w->mapTo(form, QPoint(0, 0)), w->size()).intersects(area)) continue;
        if (!beneath(w)) continue;
        const int covers = w->property("tkCoveredBy").toInt();
        w->setProperty("tkCoveredBy", covers + 1);
        if (covers == 0) {
            w->setProperty("tkOwnFocusPolicy", int(w->focusPolicy()));
            if (w->hasFocus()) w->clearFocus();
            w->setFocusPolicy(Qt::NoFocus);
            tellScreenReader(w, QAccessible::ObjectHide);
        }
        covered_.emplace_back(w);
    }
}

void Frame::uncover() {
    if (!covering_) return;
    covering_ = false;
    for (QWidget* w : covered_) {
        if (!w) continue;
        const int covers = w->property("tkCoveredBy").toInt() - 1;
        w->setProperty("tkCoveredBy", covers);
        if (covers == 0) {
            w->setFocusPolicy(Qt::FocusPolicy(w->property("tkOwnFocusPolicy").toInt()));
            tellScreenReader(w, QAccessible::ObjectShow);
        }
    }
    covered_.clear();
}

}  // namespace tk
