// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tk {

// The installed family the system draws when `family` is asked for: the family
// itself when it is installed, else the one the font configuration stands in
// for it (a metric-compatible alias, most often). Asked of the font
// configuration once per family; safe from any thread.
//
// Windows ask Qt for this family rather than the design's: Qt would reach the
// same one, but only after sorting every installed font by likeness to a
// family it does not have, once for each style of it, which costs the start
// window about a millisecond.
QString installedFamilyFor(const QString& family);

}  // namespace tk
