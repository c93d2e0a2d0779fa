// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTime>
#include <functional>

// The program's one pseudo-random generator: draws u with 0 <= u < 1 in single
// precision, reseeded with a number or from the system timer.
namespace Random {

// Next draw u, 0 <= u < 1.
float Rnd();

// Reseeds with a number; the same number always gives the same draws.
void Randomize(double seed);

// Reseeds from the system timer (seconds since midnight).
void RandomizeFromTimer();

// Seconds since midnight, with the clock's sub-second part.
double Timer();

// Current time of day; tests replace the clock to make every reseed predictable.
QTime TimeOfDay();
void setClockForTesting(std::function<QTime()> clock);  // empty function restores the system clock

// A clock for setClockForTesting that starts at startMs after midnight and moves
// on by stepMs at every reading: runs repeat exactly, yet successive reseeds
// differ as they do between a player's clicks.
std::function<QTime()> steppingClock(int startMs, int stepMs);

}  // namespace Random
