// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocabulary/Random.h"

#include <cstdint>
#include <cstring>
#include <random>

namespace Random {
namespace {

std::mt19937& engine() {
    // A fixed starting seed means that, until Randomize or RandomizeFromTimer runs, every run
    // draws the same sequence.
    static std::mt19937 generator{0x5eedu};
    return generator;
}

std::function<QTime()>& clock() {
    // Empty until setClockForTesting fills it; while empty, TimeOfDay reads the system clock.
    static std::function<QTime()> source;
    return source;
}

}  // namespace

float Rnd() {
    // 24 random bits fill a float's mantissa exactly, so 1.0 can never come out.
    return static_cast<float>(engine()() >> 8) * (1.0f / 16777216.0f);
}

void Randomize(double seed) {
    std::uint64_t bits = 0;
    // The double's 64 bits are taken whole and split into two 32-bit words for seed_seq, so seeds
    // that differ only in their fraction of a second still give different streams.
    std::memcpy(&bits, &seed, sizeof bits);
    std::seed_seq seq{static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32)};
    engine().seed(seq);
}

void RandomizeFromTimer() {
    Randomize(Timer());
}

QTime TimeOfDay() {
    return clock() ? clock()() : QTime::currentTime();
}

double Timer() {
    return TimeOfDay().msecsSinceStartOfDay() / 1000.0;
}

void setClockForTesting(std::function<QTime()> source) {
    clock() = std::move(source);
}

std::function<QTime()> steppingClock(int startMs, int stepMs) {
    constexpr int kDayMs = 86400000;
    return [now = startMs, stepMs]() mutable {
        // The first reading is already startMs plus stepMs, and it wraps at midnight: startMs
        // 86399000 with stepMs 2000 reads 1000 ms after midnight.
        now = (now + stepMs) % kDayMs;
        return QTime::fromMSecsSinceStartOfDay(now);
    };
}

}  // namespace Random
