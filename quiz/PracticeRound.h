// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <deque>
#include <vector>

namespace quiz {

// An unscored round over a few words: a word is learnt once the player has
// named its meaning and then picked it out by its meaning. Each question goes
// into the queue behind kGap others, or behind all that are left when there
// are fewer: the same question after a wrong answer, the word's other way
// after a right one, so a word is not asked again straight away.
class PracticeRound {
public:
    static constexpr int kGap = 2;

    enum class Way {
        ForMeaning,  // the word shown, its meaning asked
        ForWord,     // the meaning given, the word asked
    };
    struct Question {
        qint16 word;
        Way way;
    };

    // Words are word numbers, asked first for their meanings in the order given.
    explicit PracticeRound(const std::vector<qint16>& words);

    bool finished() const { return queue_.empty(); }
    // The question asked now; only while the round is not finished.
    const Question& current() const { return queue_.front(); }
    // The player's answer to the current question; the next is asked after it.
    void answer(bool right);

    int wordCount() const { return wordCount_; }
    // The words not yet answered right both ways; each has one question queued.
    int wordsLeft() const { return static_cast<int>(queue_.size()); }
    int tries() const { return tries_; }

private:
    std::deque<Question> queue_;
    int wordCount_;
    int tries_ = 0;
};

}  // namespace quiz
