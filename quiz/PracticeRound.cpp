// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/PracticeRound.h"

#include <algorithm>

namespace quiz {

PracticeRound::PracticeRound(const std::vector<qint16>& words)
    : wordCount_(static_cast<int>(words.size())) {
    // Every word starts queued once, for its meaning, so wordsLeft starts equal to wordCount.
    for (qint16 w : words) queue_.push_back({w, Way::ForMeaning});
}

void PracticeRound::answer(bool right) {
    Question asked = queue_.front();
    queue_.pop_front();
    ++tries_;
    if (right) {
        // A right answer for the word finishes that word; it is not queued again.
        if (asked.way == Way::ForWord) return;
        asked.way = Way::ForWord;
    }
    // For example, with 1 question left it goes in at place 1, the end; with 5 left, at place 2.
    const auto back = static_cast<std::deque<Question>::difference_type>(
        std::min<std::size_t>(kGap, queue_.size()));
    queue_.insert(queue_.begin() + back, asked);
}

}  // namespace quiz
