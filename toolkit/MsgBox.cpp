// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/MsgBox.h"

#include <QApplication>
#include <QMessageBox>

#include "toolkit/Form.h"

namespace tk {

namespace {

// The window the player was using raised the box: the active one, or else the
// one on screen.
QWidget* raisingWindow() {
    if (auto* active = qobject_cast<Form*>(QApplication::activeWindow())) return active;
    for (Form* form : Forms::loaded())
        if (form->isVisible()) return form;
    return nullptr;
}

// Qt centres a box's client area on its window's frame, half a title bar too
// high. Once the box has its size, and before it is mapped, so that the
// window manager frames it there, it goes client area on client area.
class CentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);
        if (const QWidget* owner = parentWidget()) {
            QRect client = geometry();
            client.moveCenter(owner->geometry().center());
            setGeometry(client);
        }
    }
};

QString& title() {
    static QString shown;
    return shown;
}

}  // namespace

void setApplicationTitle(const QString& shown) {
    title() = shown;
}

QString applicationTitle() {
    return title();
}

int MsgBox(const QString& prompt, int buttons) {
    QString shown = prompt;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));

    // Owned by its window, the box is centred over it, stays above it, and is
    // minimised and restored with it; it keeps the program's own look.
    CentredBox box(raisingWindow());
    box.setFont(QApplication::font());
    box.setPalette(QApplication::palette());
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setWindowTitle(applicationTitle());
    // The application's icon rather than its owner's, which it would inherit:
    // the program may give the boxes one of fewer sizes to convert.
    box.setWindowIcon(QApplication::windowIcon());
    box.setTextFormat(Qt::PlainText);
    box.setText(shown);
    // The prompt exactly as the program passed it, line breaks and all.
    box.setProperty("prompt", prompt);
    box.setIcon((buttons & vbInformation) ? QMessageBox::Information : QMessageBox::NoIcon);
    const bool yesNo = (buttons & 7) == vbYesNo;
    if (yesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton((buttons & vbDefaultButton2) ? QMessageBox::No : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    box.setWindowModality(Qt::ApplicationModal);
    const int answer = box.exec();
    if (!yesNo) return vbOK;
    return answer == QMessageBox::Yes ? vbYes : vbNo;
}

}  // namespace tk
