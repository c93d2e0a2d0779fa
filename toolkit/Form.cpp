#include "toolkit/Form.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <stdexcept>

#include "toolkit/DesignBuilder.h"
#include "toolkit/Picture.h"
#include "toolkit/PictureDrawing.h"
#include "toolkit/Twips.h"

namespace tk {

Form::Form(const FormDesign& design) : QWidget(nullptr), back_(design.backColor) {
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
    buildControls(this, design);
}

Form::~Form() = default;

void Form::Show() {
    const bool alreadyShown = isVisible();
    show();
    if (alreadyShown) raise();  // a window that appears is on top already
    activateWindow();
}

void Form::Hide() {
    hide();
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

void Form::Move(double left, double top, double width, double height) {
    move(toPixels(left), toPixels(top));
    setSize(width, height);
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
    drawPicture(painter, QPoint(0, 0), background_);
}

}  // namespace tk
