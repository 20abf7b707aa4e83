// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A call on the simulated modem, from outside: the lines rise in COM2.SIM, the program detects the call,
// ends its selection and charges it, and stops it when DCD drops. The settings written at the end tell
// how long the call was metered.

#include "program_faces.h"
#include "program_runner.h"

#include <charconv>
#include <csignal>
#include <gtest/gtest.h>
#include <thread>

namespace quendal::testing {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kStartTimeout{10000};

// The seconds of a time "hh:mm:ss", -1 for any other text.
int secondsOf(std::string_view time) {
    int total = 0;
    for (int field = 0; field < 3; ++field) {
        int value = 0;
        const auto [end, error] = std::from_chars(time.data(), time.data() + time.size(), value);
        if (error != std::errc{}) {
            return -1;
        }
        total = total * 60 + value;
        time.remove_prefix(static_cast<std::size_t>(end - time.data()));
        if (field < 2) {
            if (!time.starts_with(':')) {
                return -1;
            }
            time.remove_prefix(1);
        }
    }
    return time.empty() ? total : -1;
}

class ConnectionEndToEnd : public ::testing::TestWithParam<Face> {};
QUENDAL_RUN_WITH_EACH_FACE(ConnectionEndToEnd);

TEST_P(ConnectionEndToEnd, ASimulatedCallIsDetectedChargedAndEndedWhenTheCarrierDrops) {
    ProgramRunner runner;
    runner.useFace(GetParam());
    runner.installTariff();
    runner.installHolidayList();
    writeFile(runner.home() / "quendal.INI",
              "[Options]\r\nCOM-Port=2\r\nCD-AutoDetect=1\r\nCD-Delay=30\r\nWaitForTime=5\r\n");
    runner.setModem("open=1");
    const pid_t pid = runner.start({"--simulate"});
    ASSERT_TRUE(runner.waitUntilServing(kStartTimeout));
    std::this_thread::sleep_for(milliseconds(1500)); // start-up completes, the tick samples the port

    // The call: dated back by the carrier delay of 30 s, its selection of 0.5 s ends and it is charged.
    runner.setModem("msr=B0 mcr=03 lsr=60 open=1");
    std::this_thread::sleep_for(milliseconds(3000));
    // DCD drops while DSR, CTS, DTR and RTS stay: the call ends here, not at the close.
    runner.setModem("msr=30 mcr=03 lsr=60 open=1");
    std::this_thread::sleep_for(milliseconds(4000));

    ::kill(pid, SIGTERM);
    ASSERT_EQ(runner.waitForExit(pid, kStartTimeout), 0);
    EXPECT_EQ(runner.dialogs(), std::vector<std::string>{});
    const std::string ini = readFile(runner.home() / "quendal.INI");
    // A call dropped during its selection would leave 0; one not stopped by the carrier at least 37 s.
    const int longest = secondsOf(iniValue(ini, "Longest"));
    EXPECT_GE(longest, 31) << ini;
    EXPECT_LE(longest, 35) << ini;
    // The first unit of the City area (no unit of the sample tariff is shorter than 90 s).
    EXPECT_EQ(iniValue(ini, "Current"), "12") << ini;
    EXPECT_EQ(iniValue(ini, "Total"), "12") << ini;
    EXPECT_EQ(iniValue(ini, "COM-Port"), "2");
}

} // namespace
} // namespace quendal::testing
