// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Modal message boxes with the application's title.
namespace tk {

constexpr int vbOKOnly = 0;
constexpr int vbYesNo = 4;
constexpr int vbInformation = 64;
constexpr int vbDefaultButton2 = 256;  // No, not Yes, answers Return
constexpr int vbOK = 1;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

// The title every message box shows: the application's, empty until it is set.
void setApplicationTitle(const QString& title);
QString applicationTitle();

// Shows the prompt with the buttons (vbOKOnly or vbYesNo, plus vbInformation
// for the icon and vbDefaultButton2 for No as the default) and waits for the answer: vbOK, vbYes or
// vbNo. The box is a QMessageBox named "MsgBox", so tests answer it by clicking its buttons.
int MsgBox(const QString& prompt, int buttons = vbOKOnly);

}  // namespace tk
