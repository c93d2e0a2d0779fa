#include "toolkit/Controls.h"
#include "toolkit/Twips.h"

namespace tk {

Frame::Frame(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::NoFrame);
}

void Frame::setBackColor(Colour c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(c, pal.color(QPalette::Window)));
    setPalette(pal);
    setAutoFillBackground(true);
}

}  // namespace tk
