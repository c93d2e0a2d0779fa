// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/MsgBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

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

}  // namespace

QString applicationTitle() {
    return QStringLiteral("Who Wants to Perlitane?");
}

int MsgBox(const QString& prompt, int buttons) {
    QString shown = prompt;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));

    // Owned by its window, the box is centred over it, stays above it, and is
    // minimised and restored with it; it keeps the program's own look.
    QMessageBox box(raisingWindow());
    box.setFont(QApplication::font());
    box.setPalette(QApplication::palette());
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setWindowTitle(applicationTitle());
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
    // Qt centres the box's client area on its window's frame, half a title bar
    // too high; once the box has its size, client is centred on client.
    if (QWidget* owner = box.parentWidget()) {
        QTimer::singleShot(0, &box, [&box, owner] {
            QRect client = box.geometry();
            client.moveCenter(owner->geometry().center());
            box.setGeometry(client);
        });
    }
    const int answer = box.exec();
    if (!yesNo) return vbOK;
    return answer == QMessageBox::Yes ? vbYes : vbNo;
}

}  // namespace tk
