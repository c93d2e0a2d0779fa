// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/PracticeRound.h"

#include <algorithm>

namespace quiz {

PracticeRound::PracticeRound(const std::vector<qint16>& words)
    : queue_(words.begin(), words.end()), wordCount_(static_cast<int>(words.size())) {}

void PracticeRound::answer(bool right) {
    const qint16 word = queue_.front();
    queue_.pop_front();
    ++tries_;
    if (right) return;
    const auto back = static_cast<std::deque<qint16>::difference_type>(
        std::min<std::size_t>(kGap, queue_.size()));
    queue_.insert(queue_.begin() + back, word);
}

}  // namespace quiz
