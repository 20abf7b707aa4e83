// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The instructions of one tick, counted by callgrind: ticks offline on a port, ticks charging a call and
// the clock readings of a tick, each counted apart. Run it through bench/tick_instructions.sh.

#include "tick_setup.h"

#include <cstdio>
#include <valgrind/callgrind.h>

namespace {

using quendal::bench::TickSetup;

constexpr int kWarmUpTicks = 1000;
constexpr int kCountedTicks = 100000; // 5 h 33 min of ticks from 14:06: Nachmittag, then Freizeit

void countTicks(TickSetup& setup, const char* name) {
    for (int i = 0; i < kWarmUpTicks; ++i) {
        setup.tick();
    }
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < kCountedTicks; ++i) {
        setup.tick();
    }
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(name);
}

} // namespace

int main() {
    {
        TickSetup idle(false);
        countTicks(idle, "idle");
    }
    {
        TickSetup charging(true);
        countTicks(charging, "charging");
        std::printf("units charged: %d\n", charging.meter().totalAmount / charging.meter().pfPerUnit);
    }
    const quendal::platform::SystemClock clock;
    quendal::Duration sum{};
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < kCountedTicks; ++i) {
        sum += clock.monotonicNow().time_since_epoch() + clock.now().time_since_epoch();
    }
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("clock");
    std::printf("ticks counted per part: %d (%g)\n", kCountedTicks,
                sum > quendal::Duration::zero() ? 1.0 : 0.0);
    return 0;
}
