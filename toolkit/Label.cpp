// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>

#include "toolkit/Accessibility.h"
#include "toolkit/Controls.h"
#include "toolkit/Twips.h"

namespace tk {

namespace {

// Captions keep the line breaks as stored ("\r\n"); painting wants "\n".
QString shownText(const QString& caption) {
    // "\r\n" is replaced first so that each pair becomes one "\n", not two; any lone "\r" left
    // then becomes "\n" as well, so "a\r\nb\rc" gives three lines.
    QString text = caption;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

Label::Label(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);
}

void Label::setCaption(const QString& caption) {
    setText(caption);
    // A voice runs lines on into one another unless each ends a sentence.
    const QStringList lines = shownText(caption).split(QLatin1Char('\n'));
    // A single line is spoken as stored. More lines go through sentences() so that each is read as
    // its own sentence.
    setAccessibleName(lines.size() > 1 ? sentences(lines) : caption);
    fitToCaption();
    update();
}

QString Label::caption() const {
    return text();
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    fitToCaption();
}

void Label::setWordWrap(bool on) {
    wordWrap_ = on;
    QLabel::setWordWrap(on);
    fitToCaption();
    update();
}

void Label::setBackStyle(BackStyle style) {
    backStyle_ = style;
    update();
}

void Label::setBackColor(Colour c) {
    back_ = c;
    update();
}

void Label::setForeColor(Colour c) {
    fore_ = c;
    update();
}

Colour Label::backColor() const {
    return back_;
}
Colour Label::foreColor() const {
    return fore_;
}

// The text is always top-aligned, and only the horizontal part of alignment() is kept. Painting
// and fitToCaption share these flags, so the fitted size matches what is drawn.
int Label::textFlags() const {
    return Qt::AlignTop | static_cast<int>(alignment() & Qt::AlignHorizontal_Mask) |
           (wordWrap_ ? Qt::TextWordWrap : 0);
}

// With AutoSize off, the size stays as set. With wrapping, the width is kept and the height
// follows the wrapped text, measured in a box 2^20 pixels tall so that nothing is cut. Without
// wrapping, both sides follow the text. An empty caption still gets one line's height.
void Label::fitToCaption() {
    if (!autoSize_) return;
    const QFontMetrics metrics(font());
    const QString text = shownText(caption());
    if (wordWrap_) {
        constexpr int kUnbounded = 1 << 20;
        const int wrapped =
            metrics.boundingRect(QRect(0, 0, width(), kUnbounded), textFlags(), text).height();
        resize(width(), std::max(wrapped, metrics.height()));
    } else {
        const QSize size = metrics.size(0, text);
        resize(size.width(), std::max(size.height(), metrics.height()));
    }
}

// autoFillBackground is off, so only Opaque fills; Transparent leaves what lies behind the label
// showing.
void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (backStyle_ == BackStyle::Opaque)
        painter.fillRect(rect(), toQColor(back_, palette().color(QPalette::Window)));
    painter.setPen(toQColor(fore_, palette().color(QPalette::WindowText)));
    painter.drawText(rect(), textFlags(), shownText(caption()));
}

}  // namespace tk
