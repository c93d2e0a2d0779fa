// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QString>

namespace tk {

// The cursor in the cursor file at `path`, with the hot spot stored in the
// file; the system's pointing hand while no such file is built in.
QCursor mouseIcon(const QString& path);

}  // namespace tk
