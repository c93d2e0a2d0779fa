// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The word lists: list n is a fixed run of consecutive word numbers.
namespace wordlists {

constexpr int kListCount = 15;

struct ListRange {
    qint16 firstWord;
    qint16 lastWord;
};

// The words of list n, 1 to 15; throws std::out_of_range for any other n.
ListRange listRange(int n);

}  // namespace wordlists
