// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The event loop takes the reports of changes to the simulated modems' files before the tick that is due
// with them, so that a tick sees a change made before it although an unchanged file costs it nothing.

#include "port/simulated_modem.h"
#include "qt/port_change_watch.h"
#include "support/temp_dir.h"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>

#include <QCoreApplication>
#include <QTimer>

namespace quendal::qt {
namespace {

TEST(ServicesPortChanges, TheTickDueWithAChangeSeesIt) {
    testing::TempDir dir;
    testing::writeFile(dir / "COM2.SIM", "msr=B0 open=1");
    std::chrono::steady_clock::time_point now{};
    port::SimulatedModems modems(dir.path(), [&now] { return now; });
    const PortChangeWatch watch(modems);
    now += port::kSamplingSpan;
    ASSERT_EQ(modems.readPort(0x2FE), 0xB0);

    for (const char* state : {"msr=30 open=1", "open=0"}) {
        SCOPED_TRACE(state);
        testing::writeFile(dir / "COM2.SIM", state);
        std::optional<std::uint8_t> seen;
        QTimer tick; // due at once: the event loop's next round has the tick and the report together
        tick.setSingleShot(true);
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            now += port::kSamplingSpan;
            seen = modems.readPort(0x2FE);
        });
        tick.start(0);
        while (!seen) {
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(*seen, port::parseSimulatedPort(state).msr);
    }
}

} // namespace
} // namespace quendal::qt
