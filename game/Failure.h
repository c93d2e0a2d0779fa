// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>

namespace game {

// A failure the game cannot go on from: its text goes to standard error and to
// a box with OK, then the game ends.
void endOnFailure(const std::exception& failure);

// Runs a handler's work and ends the game on its failure there and then:
// thrown on through Qt's event delivery it would skip Qt's own clean-up.
template <typename Work>
void guarded(Work&& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        endOnFailure(failure);
    }
}

}  // namespace game
