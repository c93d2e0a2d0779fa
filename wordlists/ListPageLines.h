// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace wordlists {

// The rows of list n's page as a screen reader reads them, one line a word:
// the word, its meaning, its signs, how often it occurs and its English
// example. Throws std::out_of_range outside 1 to 15.
QStringList listPageLines(int n);

}  // namespace wordlists
