// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/MessageBoxes.h"

// The program as the player finds it after start: the start window on screen,
// the word table empty, the program's end counted instead of quitting, and a
// clock that moves on at every reading so that reseeds differ as between a
// player's clicks. Everything is undone when it goes.
class StartedGame {
public:
    StartedGame();
    ~StartedGame();
    StartedGame(const StartedGame&) = delete;
    StartedGame& operator=(const StartedGame&) = delete;

    int ends() const { return ends_; }

private:
    int ends_ = 0;
};

// A started game whose message boxes `Boxes` answers; the answerer is there
// before the program starts and stays until it has gone.
template <typename Boxes>
class GameSessionWith {
public:
    int ends() const { return game_.ends(); }
    Boxes boxes;

private:
    StartedGame game_;
};

// Message boxes answered as queued.
using GameSession = GameSessionWith<MessageBoxes>;
