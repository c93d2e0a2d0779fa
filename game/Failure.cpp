// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Failure.h"

#include <QString>
#include <cstdio>

#include "toolkit/Form.h"
#include "toolkit/MsgBox.h"

namespace game {

// what() is read as UTF-8, and qPrintable turns it back into local 8-bit bytes for standard error.
void endOnFailure(const std::exception& failure) {
    const QString text = QString::fromUtf8(failure.what());
    std::fprintf(stderr, "zenthar: %s\n", qPrintable(text));
    tk::MsgBox(text);
    tk::Forms::End();
}

}  // namespace game
