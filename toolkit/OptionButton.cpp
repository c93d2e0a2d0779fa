// SPDX-License-Identifier: GPL-3.0-or-later
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "toolkit/Controls.h"
#include "toolkit/FocusRectangle.h"
#include "toolkit/PictureDrawing.h"
#include "toolkit/Twips.h"

namespace tk {

namespace {

constexpr int kIndicator = 13;  // diameter of the round indicator, pixels
constexpr int kGap = 5;         // between indicator and caption

QString arrayName(const QObject* o) {
    const QString name = o->objectName();
    return name.left(name.lastIndexOf(QLatin1Char('_')));
}

}  // namespace

OptionButton::OptionButton(int index, QWidget* parent) : QAbstractButton(parent), index_(index) {
    setCheckable(true);
    setAutoExclusive(false);  // the array clears its members itself, see setValue
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void OptionButton::setCaption(const QString& caption) {
    setText(caption);
    nameForScreenReader();
    update();
}

void OptionButton::setPicture(const QPixmap& picture, const QString& shows) {
    picture_ = picture;
    shows_ = picture.isNull() ? QString() : shows;
    nameForScreenReader();
    update();
}

// A stored caption may end in a blank; speech drops it, and a name that keeps
// it matches nothing a screen reader's user is told.
void OptionButton::nameForScreenReader() {
    setAccessibleName((shows_ + caption()).trimmed());
}

// Left of the caption, centred in height, as large as the picture or as the
// room beside the caption allows, keeping its shape.
QRect OptionButton::pictureArea() const {
    if (picture_.isNull()) return QRect(kIndicator + kGap, 0, 0, height());
    const QSize own = picture_.deviceIndependentSize().toSize();
    const int room = width() - kIndicator - kGap - fontMetrics().horizontalAdvance(caption()) - 2;
    QSize fitted = own;
    if (own.width() > room && room > 0)
        fitted = own.scaled(room, own.height(), Qt::KeepAspectRatio);
    return QRect(QPoint(kIndicator + kGap, (height() - fitted.height()) / 2), fitted);
}

QString OptionButton::caption() const {
    return text();
}

void OptionButton::setValue(bool selected) {
    const bool changed = selected != value_;
    value_ = selected;
    if (isChecked() != selected) setChecked(selected);
    update();
    if (!selected) return;
    if (QWidget* parent = parentWidget()) {
        const QString array = arrayName(this);
        for (OptionButton* member :
             parent->findChildren<OptionButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (member != this && member->value_ && arrayName(member) == array)
                member->setValue(false);
        }
    }
    if (changed && isEnabled()) emit Click(index_);
}

void OptionButton::setBackStyle(BackStyle style) {
    backStyle_ = style;
    update();
}

void OptionButton::setBackColor(Colour c) {
    back_ = c;
    update();
}

void OptionButton::setForeColor(Colour c) {
    fore_ = c;
    update();
}

QSize OptionButton::sizeHint() const {
    const QSize text = fontMetrics().size(Qt::TextSingleLine, caption());
    const QSize picture = picture_.deviceIndependentSize().toSize();
    return QSize(kIndicator + kGap + picture.width() + text.width() + 2,
                 std::max({kIndicator, text.height(), picture.height()}) + 2);
}

// The style's radio button would grey the caption of a disabled option; the
// answer feedback lives on disabled options, so the caption keeps ForeColor.
void OptionButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (backStyle_ == BackStyle::Opaque)
        painter.fillRect(rect(), toQColor(back_, palette().color(QPalette::Button)));

    const QRectF ring(1.5, (height() - kIndicator) / 2.0 + 0.5, kIndicator - 1, kIndicator - 1);
    const bool enabled = isEnabled();
    painter.setPen(enabled ? QColor(64, 64, 64) : QColor(150, 150, 150));
    painter.setBrush(enabled ? QColor(255, 255, 255) : QColor(225, 225, 225));
    painter.drawEllipse(ring);
    if (value_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(enabled ? QColor(0, 0, 0) : QColor(128, 128, 128));
        painter.drawEllipse(ring.center(), 2.5, 2.5);
    }

    const QRect pictureRect = pictureArea();
    if (!picture_.isNull()) {
        const QSize own = picture_.deviceIndependentSize().toSize();
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(pictureRect.topLeft());
        painter.scale(double(pictureRect.width()) / own.width(),
                      double(pictureRect.height()) / own.height());
        drawPicture(painter, QPoint(), picture_);
        painter.restore();
    }

    const QRect textArea(pictureRect.right() + 1, 0, width() - pictureRect.right() - 1, height());
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    painter.setPen(toQColor(fore_, palette().color(QPalette::ButtonText)));
    painter.setBrush(Qt::NoBrush);
    painter.drawText(textArea, flags, caption());

    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        QRect around = painter.boundingRect(textArea, flags, caption());
        if (!picture_.isNull()) around = around.united(pictureRect);
        drawFocusRectangle(painter, around.adjusted(-2, -1, 2, 1), painter.pen().color());
    }
}

void OptionButton::mouseMoveEvent(QMouseEvent* e) {
    if (isEnabled()) emit MouseMove(index_);
    QAbstractButton::mouseMoveEvent(e);
}

// As on a command button, the second press of a double click clicks nothing.
void OptionButton::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
}

// Space selects at once, like a click.
void OptionButton::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
        if (!value_) setValue(true);
        e->accept();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

// A click selects; clicking the selected option leaves it selected.
void OptionButton::nextCheckState() {
    if (!value_) setValue(true);
}

// Keeps Value in step when the checked state is set through QAbstractButton.
void OptionButton::checkStateSet() {
    if (isChecked() != value_) setValue(isChecked());
}

}  // namespace tk
