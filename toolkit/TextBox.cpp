// SPDX-License-Identifier: GPL-3.0-or-later
#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <cmath>

#include "toolkit/Controls.h"
#include "toolkit/Twips.h"

namespace tk {

namespace {

// The bar and the strip that holds it.
void nameScrollBar(QScrollBar* bar, const QString& name) {
    bar->setAccessibleName(name);
    bar->parentWidget()->setAccessibleName(name);
}

}  // namespace

TextBox::TextBox(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A screen reader reaches these parts of the box too.
    viewport()->setAccessibleName(QStringLiteral("Text"));
    nameScrollBar(verticalScrollBar(), QStringLiteral("Vertical scroll bar"));
    nameScrollBar(horizontalScrollBar(), QStringLiteral("Horizontal scroll bar"));
}

void TextBox::setText(const QString& text) {
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(plain);
    applyAlignment();
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

QString TextBox::text() const {
    QString plain = toPlainText();
    plain.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return plain;
}

void TextBox::setBackColor(Colour c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Base, toQColor(c, pal.color(QPalette::Base)));
    setPalette(pal);
}

void TextBox::setForeColor(Colour c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Text, toQColor(c, pal.color(QPalette::Text)));
    setPalette(pal);
}

void TextBox::setCentred(bool on) {
    centred_ = on;
    applyAlignment();
}

void TextBox::setVerticalScrollBar(bool on) {
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

// Where the box's place falls between two device pixels, its top and left
// sides land on the pixel before it and are cut away; the frame is moved onto
// the box's first whole device pixels.
bool TextBox::event(QEvent* e) {
    if (e->type() != QEvent::Paint) return QTextEdit::event(e);
    QPainter painter(this);
    const QTransform device = painter.deviceTransform();
    if (device.m11() == std::floor(device.m11())) {
        painter.end();
        return QTextEdit::event(e);
    }
    painter.translate((std::ceil(device.dx()) - device.dx()) / device.m11(),
                      (std::ceil(device.dy()) - device.dy()) / device.m22());
    drawFrame(&painter);
    return true;
}

// The alignment belongs to the paragraphs, so new text needs it again.
void TextBox::applyAlignment() {
    QTextBlockFormat format;
    format.setAlignment(centred_ ? Qt::AlignHCenter : Qt::AlignLeft);
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(format);
}

}  // namespace tk
