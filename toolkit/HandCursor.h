// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>

namespace tk {

// The game's hand cursor from ":/assets/hand.cur" with the hot spot stored in
// the file; the system's pointing hand while that resource is not built in.
QCursor handCursor();

}  // namespace tk
