// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListPageSizes.h"

#include <array>
#include <stdexcept>
#include <string>

#include "wordlists/ListRanges.h"

namespace picgen {

// Row n - 1 of the table holds list n's width and height in pixels.
QSize listPageSize(int n) {
    static constexpr std::array<std::array<int, 2>, wordlists::kListCount> kSizes = {{
        {578, 415},
        {581, 244},
        {580, 432},
        {578, 372},
        {576, 328},
        {581, 337},
        {581, 417},
        {581, 305},
        {581, 283},
        {581, 244},
        {581, 261},
        {582, 404},
        {581, 424},
        {580, 378},
        {579, 234},
    }};
    // Numbers outside 1 to kListCount throw rather than read past the table.
    if (n < 1 || n > wordlists::kListCount)
        throw std::out_of_range("no word list " + std::to_string(n));
    // List numbers start at 1, so list 1 reads row 0.
    const auto& size = kSizes[std::size_t(n - 1)];
    return QSize(size[0], size[1]);
}

}  // namespace picgen
