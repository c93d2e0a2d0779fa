// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "vocabulary/Module1.h"
#include "vocabulary/WordData.h"

// Each iteration reshuffles the order; reading intOrder(1) afterwards keeps the shuffle from being
// optimised away.
static void BM_ShuffleOrder(benchmark::State& state) {
    for (auto _ : state) {
        Module1::ShuffleOrder();
        benchmark::DoNotOptimize(Module1::intOrder(1));
    }
}
BENCHMARK(BM_ShuffleOrder)->Unit(benchmark::kMicrosecond);

static void BM_PickDistractor(benchmark::State& state) {
    // Loaded once before the loop, so only the picking is timed.
    Module1::LoadMeanings();
    qint16 word = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Module1::PickDistractor(word, 2));
        // Steps through words 1 to kWordCount and wraps: kWordCount gives 0 + 1 = 1.
        word = static_cast<qint16>(word % vocabulary::kWordCount + 1);
    }
}
BENCHMARK(BM_PickDistractor)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
