// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One tick of the running program without rendering, in the charging state and offline on a port, and
// the two readings of the real clock that a tick makes (docs/performance.md, "Tick").

#include "tick_setup.h"

#include <benchmark/benchmark.h>

namespace {

using quendal::bench::TickSetup;

void BM_TickCharging(benchmark::State& state) {
    TickSetup setup(true);
    for ([[maybe_unused]] auto _ : state) {
        setup.tick();
    }
    const int units = setup.meter().totalAmount / setup.meter().pfPerUnit; // whole units
    state.counters["units"] = units;
}
BENCHMARK(BM_TickCharging);

void BM_TickIdle(benchmark::State& state) {
    TickSetup setup(false);
    for ([[maybe_unused]] auto _ : state) {
        setup.tick();
    }
}
BENCHMARK(BM_TickIdle);

void BM_SystemClockReadings(benchmark::State& state) {
    const quendal::platform::SystemClock clock;
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(clock.monotonicNow());
        benchmark::DoNotOptimize(clock.now());
    }
}
BENCHMARK(BM_SystemClockReadings);

} // namespace
