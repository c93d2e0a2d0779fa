#pragma once

#include "support/MessageBoxes.h"

// A game as the player finds it after start: the start window on screen, the
// word table empty, message boxes answered as queued, the program's end
// counted instead of quitting, and a clock that moves on at every reading so
// that reseeds differ as between a player's clicks. Everything is undone when
// the session goes.
class GameSession {
public:
    GameSession();
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    int ends() const { return ends_; }
    MessageBoxes boxes;

private:
    int ends_ = 0;
};
