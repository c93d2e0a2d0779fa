// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "toolkit/Controls.h"
#include "toolkit/Picture.h"
#include "toolkit/PictureDrawing.h"
#include "toolkit/Twips.h"

namespace tk {

namespace {
// The frame's line width; setPicture adds it on both sides, so a picture 100 by 60
// device-independent pixels makes a box of 102 by 62.
constexpr int kBorder = 1;  // pixels on each side
}

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(kBorder);
    setMargin(0);
    // A picture box is a tab stop and can hold the focus.
    setFocusPolicy(Qt::StrongFocus);
}

// Clears any released path first, so that a later restorePicture cannot bring back a picture this
// call has replaced. The size comes from deviceIndependentSize, so a picture with a device pixel
// ratio above 1 takes the same room as one without.
void PictureBox::setPicture(const QPixmap& picture, const QString& shows) {
    releasedSource_.clear();
    setPixmap(picture);
    setAccessibleName(shows);
    resize(picture.deviceIndependentSize().toSize() + QSize(2 * kBorder, 2 * kBorder));
}

QPixmap PictureBox::picture() const {
    return pixmap();
}

// Only a picture whose load path is still noted (see sourceOf) is let go; any other stays shown,
// as nothing could load it again. The box is not resized here.
void PictureBox::releasePicture() {
    const QString source = sourceOf(pixmap());
    if (source.isEmpty()) return;
    releasedSource_ = source;
    setPixmap(QPixmap());
}

// Loads the released path afresh; loadPicture notes it again, so the picture can be released once
// more. Does nothing if nothing was released.
void PictureBox::restorePicture() {
    if (releasedSource_.isEmpty()) return;
    setPixmap(loadPicture(releasedSource_));
    releasedSource_.clear();
}

// The pixmap goes through drawPicture rather than QLabel's own painting, so a scaled screen gets
// the sharper picture where there is one.
void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    drawPicture(painter, contentsRect().topLeft(), pixmap());
}

// A current line of -1 is before the first line: Down then gives min(0, last) = 0, and Up gives
// max(-2, 0) = 0.
void PictureBox::setLines(const QStringList& lines) {
    lines_ = lines;
    currentLine_ = -1;
}

void PictureBox::keyPressEvent(QKeyEvent* e) {
    const int last = int(lines_.size()) - 1;
    // With no lines, last is -1 and the key is taken as 0, which matches no case, so every key
    // goes on to QLabel.
    switch (last < 0 ? 0 : e->key()) {
        case Qt::Key_Up:
            return goToLine(std::max(currentLine_ - 1, 0));
        case Qt::Key_Down:
            return goToLine(std::min(currentLine_ + 1, last));
        case Qt::Key_Home:
            return goToLine(0);
        case Qt::Key_End:
            return goToLine(last);
        default:
            QLabel::keyPressEvent(e);
    }
}

// The line is reported to assistive tools as the focused child of the box.
void PictureBox::goToLine(int line) {
    currentLine_ = line;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(line);
    QAccessible::updateAccessibility(&event);
}

// Without autofill the label leaves its background unpainted; the default colour keeps the
// palette's current Window colour.
void PictureBox::setBackColor(Colour c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(c, pal.color(QPalette::Window)));
    setPalette(pal);
    setAutoFillBackground(true);
}

}  // namespace tk
