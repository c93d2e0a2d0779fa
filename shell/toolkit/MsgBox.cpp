/*
 * Shows a modal message box titled with the game's name and returns the button the player chose as
 * vbYes, vbNo or vbOK.
 */
#include "shell/toolkit/MsgBox.h"

#include <QMessageBox>

namespace tk {

QString applicationTitle() {
    return QStringLiteral("Who Wants to Perlitane?");
}

int MsgBox(const QString& prompt, int buttons) {
    QString shown = prompt;
    // Only the text that is shown has Windows-style pairs turned into single newlines; the
    // property below keeps the prompt unchanged.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));

    QMessageBox box;
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setWindowTitle(applicationTitle());
    box.setTextFormat(Qt::PlainText);
    box.setText(shown);
    // The prompt exactly as the program passed it, line breaks and all.
    box.setProperty("prompt", prompt);
    box.setIcon((buttons & vbInformation) ? QMessageBox::Information : QMessageBox::NoIcon);
    // The low three bits choose the button set. Any set other than Yes/No gets a lone OK button.
    const bool yesNo = (buttons & 7) == vbYesNo;
    if (yesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton((buttons & vbDefaultButton2) ? QMessageBox::No : QMessageBox::Yes);
        // Escape or closing the box counts as No, whichever button is the default.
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
