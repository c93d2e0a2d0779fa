// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameSession.h"

#include <QCoreApplication>

#include "program/Program.h"
#include "toolkit/Form.h"
#include "vocabulary/Module1.h"
#include "vocabulary/Random.h"

// Clears forms and word table from any earlier game, then installs the stepping clock and the
// counting end handler before startProgram, so both already apply to its first steps.
StartedGame::StartedGame() {
    tk::Forms::resetForTesting();
    Module1::resetForTesting();
    Random::setClockForTesting(Random::steppingClock(36000000, 1237));
    tk::Forms::setEndHandler([this] { ++ends_; });
    startProgram();
}

// Puts back quitting on end and the normal clock once the forms are cleared.
StartedGame::~StartedGame() {
    tk::Forms::resetForTesting();
    tk::Forms::setEndHandler([] { QCoreApplication::exit(0); });
    Random::setClockForTesting({});
}
