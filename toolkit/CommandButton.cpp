// SPDX-License-Identifier: GPL-3.0-or-later
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "toolkit/Controls.h"
#include "toolkit/FocusRectangle.h"
#include "toolkit/Twips.h"

namespace tk {

namespace {

// The caption as it reads: "&&" is a literal '&', a single '&' only marks the key.
QString withoutAccessKey(const QString& caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && ++i == caption.size()) break;
        text += caption[i];
    }
    return text;
}

}  // namespace

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void CommandButton::setCaption(const QString& caption) {
    setText(caption);
    setAccessibleName(withoutAccessKey(caption));
}

QString CommandButton::caption() const {
    return text();
}

void CommandButton::setGraphical(bool on) {
    graphical_ = on;
    updateLook();
}

void CommandButton::setBackColor(Colour c) {
    back_ = c;
    updateLook();
}

Colour CommandButton::backColor() const {
    return back_;
}

// A style sheet paints the face in exactly the back colour (a palette would let
// the style shade it) and leaves the focus rectangle to the style.
void CommandButton::updateLook() {
    if (!graphical_) {
        setStyleSheet(QString());
        return;
    }
    const QString face = toQColor(back_, palette().color(QPalette::Button)).name();
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 2px outset %1;"
                                 " padding: 1px 4px; }"
                                 "QPushButton:pressed { border-style: inset; }")
                      .arg(face));
}

// The style marks the focus only after keyboard navigation, but the windows
// move the focus from code and the player must still see where keys go.
void CommandButton::paintEvent(QPaintEvent* e) {
    QPushButton::paintEvent(e);
    if (!hasFocus()) return;
    QPainter painter(this);
    drawFocusRectangle(painter, rect().adjusted(4, 4, -4, -4),
                       palette().color(QPalette::ButtonText));
}

// The access key clicks when it is pressed. Qt's pushes the button down and
// clicks a moment later, when a box raised meanwhile may be waiting for an
// answer and the window's state is no longer what the player saw. A button
// under a panel is out of reach, its access key too.
bool CommandButton::event(QEvent* e) {
    if (e->type() == QEvent::Shortcut) {
        if (Frame::isCovered(this)) return true;
        if (!static_cast<QShortcutEvent*>(e)->isAmbiguous()) {
            if (isEnabled()) click();
            return true;
        }
    }
    return QPushButton::event(e);
}

// The second press of a double click comes after the first click has done its
// work: the button under the pointer may be one that was not there before, and
// a button that was is clicked once.
void CommandButton::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
}

void CommandButton::keyPressEvent(QKeyEvent* e) {
    if (!e->text().isEmpty()) emit keyPress(e->text().at(0));
    // Outside a dialog a push button ignores Return; the windows expect a click.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        (e->modifiers() & ~Qt::KeypadModifier) == 0) {
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

}  // namespace tk
