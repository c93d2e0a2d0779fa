// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordlists/ListRanges.h"

#include <stdexcept>

namespace wordlists {

ListRange listRange(int n) {
    // The ranges run on without a gap: each list starts one word after the previous one ends, so
    // lists 1 to 15 cover words 1 to 123 exactly once.
    static constexpr ListRange kRanges[kListCount] = {
        {1, 12},  {13, 19}, {20, 27}, {28, 34}, {35, 42},   {43, 52},   {53, 64},   {65, 71},
        {72, 77}, {78, 83}, {84, 89}, {90, 99}, {100, 109}, {110, 117}, {118, 123},
    };
    if (n < 1 || n > kListCount) throw std::out_of_range("Subscript out of range");
    // n = 15 gives words 118 to 123; n - 1 is safe only because of the check above.
    return kRanges[n - 1];
}

}  // namespace wordlists
