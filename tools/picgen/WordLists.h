#pragma once

#include <QSize>
#include <array>

namespace picgen {

// A word list: its run of word numbers, the group it teaches and the size of
// its page picture.
struct WordList {
    int first;
    int last;
    const char* theme;
    QSize pageSize;
};

constexpr int kWordListCount = 15;

// Lists 1 to 15 at indices 0 to 14.
const std::array<WordList, kWordListCount>& wordLists();

}  // namespace picgen
