// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <deque>
#include <vector>

namespace quiz {

// An unscored round over a few words: each word is asked until the player
// answers it right once. A word answered wrongly goes back into the queue
// behind kGap other words, or behind all that are left when there are fewer.
class PracticeRound {
public:
    static constexpr int kGap = 2;

    // Words are word numbers, asked first in the order given.
    explicit PracticeRound(const std::vector<qint16>& words);

    bool finished() const { return queue_.empty(); }
    // The word asked now; only while the round is not finished.
    qint16 current() const { return queue_.front(); }
    // The player's answer to the current word; the next word is asked after it.
    void answer(bool right);

    int wordCount() const { return wordCount_; }
    // The words not yet answered right.
    int wordsLeft() const { return static_cast<int>(queue_.size()); }
    int tries() const { return tries_; }

private:
    std::deque<qint16> queue_;
    int wordCount_;
    int tries_ = 0;
};

}  // namespace quiz
