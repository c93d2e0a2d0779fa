// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

namespace picgen {

// The size of word list n's page picture, 1 to 15.
QSize listPageSize(int n);

}  // namespace picgen
