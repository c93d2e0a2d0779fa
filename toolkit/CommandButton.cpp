#include <QKeyEvent>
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
