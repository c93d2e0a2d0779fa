// SPDX-License-Identifier: GPL-3.0-or-later
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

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

// The bevel and the padding around a graphical button's caption.
constexpr QMargins kCaptionMargins(6, 3, 6, 3);

// A bevel two pixels wide, lit on the top and left when raised and on the
// bottom and right when sunk. The corners are mitred and smoothed, and the
// sides drawn in this order, as a style sheet's outset border is: the
// buttons keep the look they had when one drew them.
void drawBevel(QPainter& painter, const QRectF& r, const QColor& face, bool sunken) {
    constexpr qreal b = 2;
    const qreal x1 = r.x(), y1 = r.y(), x2 = r.x() + r.width(), y2 = r.y() + r.height();
    const QColor lit = face.lighter();
    const QPointF bottom[] = {{x1 + b, y2 - b}, {x1, y2}, {x2, y2}, {x2 - b, y2 - b}};
    const QPointF right[] = {{x2 - b, y1 + b}, {x2 - b, y2 - b}, {x2, y2}, {x2, y1}};
    const QPointF left[] = {{x1, y1}, {x1, y2}, {x1 + b, y2 - b}, {x1 + b, y1 + b}};
    const QPointF top[] = {{x1, y1}, {x1 + b, y1 + b}, {x2 - b, y1 + b}, {x2, y1}};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(sunken ? lit : face);
    painter.drawConvexPolygon(bottom, 4);
    painter.drawConvexPolygon(right, 4);
    painter.setBrush(sunken ? face : lit);
    painter.drawConvexPolygon(left, 4);
    painter.drawConvexPolygon(top, 4);
    painter.restore();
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
    update();
}

void CommandButton::setBackColor(Colour c) {
    back_ = c;
    update();
}

Colour CommandButton::backColor() const {
    return back_;
}

// The face is exactly the back colour, which a palette would let the style
// shade. Painted here rather than by a style sheet, which costs each button a
// parse and a polish, and every paint a detour through the sheet's style.
void CommandButton::paintGraphical() {
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    const QColor face = toQColor(back_, palette().color(QPalette::Button));
    painter.fillRect(rect(), face);
    drawBevel(painter, rect(), face, option.state & QStyle::State_Sunken);
    option.rect = rect().marginsRemoved(kCaptionMargins);
    style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, this);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// The style marks the focus only after keyboard navigation, but the windows
// move the focus from code and the player must still see where keys go.
void CommandButton::paintEvent(QPaintEvent* e) {
    if (graphical_)
        paintGraphical();
    else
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
