// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextOption>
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
    takePendingSize();
    setPlainText(plain);
    keepShapedText();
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

// The document's own alignment holds for any text it is given later, so the
// text is laid out once, already aligned.
void TextBox::applyAlignment() {
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(centred_ ? Qt::AlignHCenter : Qt::AlignLeft);
    document()->setDefaultTextOption(option);
}

// Qt shapes a block's text to lay it out, drops the result, and shapes the
// lines shown again to paint them; kept, a long text is shaped once.
void TextBox::keepShapedText() {
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
}

// A hidden box gets its size only when it first shows, and its text would be
// laid out for the default size now and again then. It takes its size now,
// as showing would, so the text is laid out once, at the width it shows at.
void TextBox::takePendingSize() {
    if (!testAttribute(Qt::WA_PendingResizeEvent)) return;
    setAttribute(Qt::WA_PendingResizeEvent, false);
    QResizeEvent resized(size(), QSize());
    QCoreApplication::sendEvent(this, &resized);
}

}  // namespace tk
