// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <stdexcept>

#include "toolkit/Accessibility.h"
#include "toolkit/Controls.h"
#include "toolkit/DesignBuilder.h"
#include "toolkit/Picture.h"
#include "toolkit/PictureDrawing.h"
#include "toolkit/ShortcutsUnderBox.h"
#include "toolkit/Twips.h"

namespace tk {

Form::Form(const FormDesign& design) : QWidget(nullptr), design_(design), back_(design.backColor) {
    installAccessibility();
    keepShortcutsUnderBoxes();
    setObjectName(QString::fromUtf8(design.name));
    setWindowTitle(QString::fromUtf8(design.caption));
    setFont(fontFor(design.font, font()));
    setFixedSize(toPixels(design.clientWidth), toPixels(design.clientHeight));
    setAutoFillBackground(false);
    setMouseTracking(true);
    if (design.backgroundPicture) {
        background_ = loadImage(QString::fromUtf8(design.backgroundPicture));
        if (background_.isNull())
            throw std::logic_error(std::string("window ") + design.name +
                                   ": its background picture cannot be decoded");
    }
    built_ = buildControls(this, design);
}

void Form::keep(void* controls, const std::type_info& type) const {
    for (std::size_t i = 0; i < built_.size(); ++i) {
        const Binding& binding = design_.controls[i].binding;
        if (!binding.owner()) continue;
        if (*binding.owner() != type)
            throw std::logic_error(std::string("window ") + design_.name + ": design row " +
                                   design_.controls[i].name +
                                   " names a member of another window's controls");
        binding.store(controls, built_[i]);
    }
}

Form::~Form() = default;

void Form::Show() {
    const bool alreadyShown = isVisible();
    for (PictureBox* box : findChildren<PictureBox*>()) box->restorePicture();
    keepOnScreen();
    show();
    if (alreadyShown) raise();  // a window that appears is on top already
    activateWindow();
}

// A window hidden to be shown again later keeps its controls, but not the
// decoded pictures only its showing needs; they are loaded again when it
// shows. Its image on the display stays: made again, it would cost the window
// a whole repaint and fresh memory on every showing.
void Form::Hide() {
    hide();
    for (PictureBox* box : findChildren<PictureBox*>()) box->releasePicture();
}

int Form::Left() const {
    return toTwips(x());
}
int Form::Top() const {
    return toTwips(y());
}
int Form::Width() const {
    return toTwips(width()) + kFrameWidthTwips;
}
int Form::Height() const {
    return toTwips(height()) + kFrameHeightTwips;
}

// Left and Top place the frame: Qt's move() on a framed window would place
// its client area there instead.
void Form::Move(double left, double top, double width, double height) {
    setSize(width, height);
    const QMargins m = frame();
    placeClientAt(QPoint(toPixels(left) + m.left(), toPixels(top) + m.top()));
}

void Form::takePlaceOf(const Form& other, bool withItsSize) {
    if (withItsSize) setFixedSize(other.size());
    placeClientAt(other.geometry().topLeft());
}

void Form::centreOnScreen() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect outer = QRect(QPoint(), size()).marginsAdded(frame());
    const QPoint frameTopLeft = area.center() - outer.center();
    placeClientAt(frameTopLeft + QPoint(frame().left(), frame().top()));
}

void Form::keepOnScreen() {
    // Before any window is framed, the frame the outer size allows for, all of
    // its height but the sides' share taken as the title bar: a window that
    // fits is left where it is, and one that does not has its title bar on
    // screen from the start.
    QMargins m = frame();
    if (m.isNull()) {
        const int side = toPixels(kFrameWidthTwips / 2.0);
        m = QMargins(side, toPixels(kFrameHeightTwips) - side, side, side);
    }
    const QRect outer = geometry().marginsAdded(m);
    const QScreen* screen = QGuiApplication::screenAt(outer.center());
    if (!screen) screen = this->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // The top left wins where the window is larger than the screen: the title
    // bar and the first controls stay within reach.
    QPoint to = outer.topLeft();
    to.setX(std::max(area.left(), std::min(to.x(), area.right() + 1 - outer.width())));
    to.setY(std::max(area.top(), std::min(to.y(), area.bottom() + 1 - outer.height())));
    if (to != outer.topLeft()) placeClientAt(to + QPoint(m.left(), m.top()));
}

// Its own frame once the window manager framed it; before that the frame of
// another shown window, since all are alike.
QMargins Form::frame() const {
    if (windowHandle() && !windowHandle()->frameMargins().isNull())
        return windowHandle()->frameMargins();
    for (const Form* other : Forms::loaded()) {
        if (other != this && other->isVisible() && other->windowHandle() &&
            !other->windowHandle()->frameMargins().isNull())
            return other->windowHandle()->frameMargins();
    }
    return {};
}

void Form::placeClientAt(QPoint topLeft) {
    setGeometry(QRect(topLeft, size()));
}

// The player cannot resize a window; only the program sets its size.
void Form::setSize(double width, double height) {
    setFixedSize(toPixels(width - kFrameWidthTwips), toPixels(height - kFrameHeightTwips));
}

void Form::missingControl(const QString& name) const {
    throw std::logic_error("window " + objectName().toStdString() + " has no control " +
                           name.toStdString() + " of that type");
}

// The close box, the system menu and the close key all arrive here.
void Form::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (!Forms::isLoaded(*this)) return;
    if (!mayUnload(vbFormControlMenu) || !Forms::isLoaded(*this)) return;
    Forms::unloadAsked(*this);
    e->accept();
}

bool Form::mayUnload(int unloadMode) {
    bool cancel = false;
    Form_QueryUnload(cancel, unloadMode);
    if (!cancel) emit QueryUnload(cancel, unloadMode);
    return !cancel;
}

// Movement over a control belongs to that control, even where Qt hands it on.
void Form::mouseMoveEvent(QMouseEvent* e) {
    if (!childAt(e->position().toPoint())) Form_MouseMove();
    QWidget::mouseMoveEvent(e);
}

void Form::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(back_, palette().color(QPalette::Window)));
    if (background_.isNull()) return;
    drawPicture(painter, QPoint(0, 0), background_);
    // A window larger than its picture continues the picture's own edges
    // rather than showing a strip of another colour.
    const int w = background_.width(), h = background_.height();
    if (width() > w)
        painter.drawImage(QRect(w, 0, width() - w, h), background_, QRect(w - 1, 0, 1, h));
    if (height() > h)
        painter.drawImage(QRect(0, h, w, height() - h), background_, QRect(0, h - 1, w, 1));
    if (width() > w && height() > h)
        painter.fillRect(QRect(w, h, width() - w, height() - h),
                         background_.pixelColor(w - 1, h - 1));
}

}  // namespace tk
