// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

namespace quiz {

// The encouragement shown when set intSet (1 to 10) is complete; the empty
// string for any other number.
QString MotivationalTip(qint16 intSet);

}  // namespace quiz
