// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Calls on the simulated modem that leave their lines in the connection log: the lines rise in COM2.SIM,
// the selection window ends by its deadline with the first area, units of 3 seconds are charged, and when
// the lines drop the call stops. A second call is still being charged when SIGTERM arrives: the program
// stops it with its line before it writes the settings. The log then holds both lines and the settings
// file both amounts.

#include "program_faces.h"
#include "program_runner.h"

#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <regex>
#include <sys/stat.h>
#include <thread>

namespace quendal::testing {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kStartTimeout{10000};

// The seconds and the Pfennig of a connection line "... - 00:00:0S - Nah ... <=DM  A,AA".
struct LoggedCall {
    int seconds = -1;
    int pfennig = -1;
};

std::vector<LoggedCall> loggedCalls(const std::string& log) {
    static const std::regex line(
        "\\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d - 00:00:0(\\d) - Nah {18}<=DM {3,4} (\\d+),(\\d\\d)\r\n");
    std::vector<LoggedCall> calls;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it) {
        calls.push_back({std::stoi((*it)[1]), std::stoi((*it)[2]) * 100 + std::stoi((*it)[3])});
    }
    return calls;
}

class ConnectionLogEndToEnd : public ::testing::TestWithParam<Face> {};
QUENDAL_RUN_WITH_EACH_FACE(ConnectionLogEndToEnd);

TEST_P(ConnectionLogEndToEnd, DetectedCallsLeaveTheirLinesAndAmountsAlsoWhenSigtermEndsOne) {
    ProgramRunner runner;
    runner.useFace(GetParam());
    runner.installTariff("short_units"); // "Nah" 3 s a unit, 23 Pf
    runner.installHolidayList();
    writeFile(runner.home() / "quendal.INI",
              "[Options]\r\nCOM-Port=2\r\nCD-Delay=0\r\nWaitForTime=5\r\n[Values]\r\nTotal=1000\r\n");
    runner.setModem("open=1");
    const pid_t pid = runner.start({"--simulate"}, {{"LC_ALL", "C.UTF-8"}});
    ASSERT_TRUE(runner.waitUntilServing(kStartTimeout));
    std::this_thread::sleep_for(milliseconds(1500)); // start-up completes, the tick samples the port

    runner.setModem("msr=B0 mcr=03 lsr=60 open=1");
    std::this_thread::sleep_for(milliseconds(4500));
    runner.setModem("msr=30 mcr=03 lsr=60 open=1"); // DCD drops: the call ends
    std::this_thread::sleep_for(milliseconds(1000));
    runner.setModem("msr=B0 mcr=03 lsr=60 open=1"); // the next call, charged at the signal
    std::this_thread::sleep_for(milliseconds(3500));
    ::kill(pid, SIGTERM);
    ASSERT_EQ(runner.waitForExit(pid, kStartTimeout), 0);
    EXPECT_EQ(runner.dialogs(), std::vector<std::string>{});

    const std::string log = readFile(runner.home() / "quendal.LOG");
    ASSERT_TRUE(log.starts_with("[Datum   Zeit  - Dauer    - Ziel der Verbindung  < Kosten]\r\n")) << log;
    const std::vector<LoggedCall> calls = loggedCalls(log);
    ASSERT_EQ(calls.size(), 2u) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3) << log;
    int total = 1000;
    for (const LoggedCall& call : calls) {
        // The selection of half a second, then a unit every 3 seconds from the call's start.
        EXPECT_GE(call.seconds, 2) << log;
        EXPECT_LE(call.seconds, 6) << log;
        EXPECT_EQ(call.pfennig % 23, 0) << log;
        EXPECT_GE(call.pfennig / 23, call.seconds / 3) << log;
        EXPECT_LE(call.pfennig / 23, call.seconds / 3 + 2) << log;
        total += call.pfennig;
    }
    const std::string ini = readFile(runner.home() / "quendal.INI");
    EXPECT_EQ(iniValue(ini, "Current"), std::to_string(calls.back().pfennig));
    EXPECT_EQ(iniValue(ini, "Total"), std::to_string(total));
    EXPECT_EQ(iniValue(ini, "SelArea"), "0");
}

// SIGTERM stops a charged call whose line the log refuses: the reason goes to standard error, the settings
// are written, and the exit status says that something was not written.
TEST_P(ConnectionLogEndToEnd, SigtermThatLosesTheLogLineExitsWithThree) {
    ProgramRunner runner;
    runner.useFace(GetParam());
    runner.installTariff("short_units");
    runner.installHolidayList();
    const std::filesystem::path log = runner.home() / "quendal.LOG";
    writeFile(log, "[Datum   Zeit  - Dauer    - Ziel der Verbindung  < Kosten]\r\n");
    ::chmod(log.c_str(), 0444);
    writeFile(runner.home() / "quendal.INI", "[Options]\r\nCOM-Port=2\r\nCD-Delay=0\r\nWaitForTime=1\r\n");
    runner.setModem("open=1");
    const pid_t pid = runner.start({"--simulate"}, {{"LC_ALL", "C.UTF-8"}});
    ASSERT_TRUE(runner.waitUntilServing(kStartTimeout));
    std::this_thread::sleep_for(milliseconds(1000));
    runner.setModem("msr=B0 mcr=03 lsr=60 open=1");
    std::this_thread::sleep_for(milliseconds(1500)); // detected, the selection ended, a unit charged

    ::kill(pid, SIGTERM);
    EXPECT_EQ(runner.waitForExit(pid, kStartTimeout), 3);
    EXPECT_EQ(runner.standardError(), "quendal: Kann nicht nach " + log.string() + " schreiben\n");
    const std::string total = iniValue(readFile(runner.home() / "quendal.INI"), "Total");
    EXPECT_TRUE(total != "" && total != "0") << "the charged unit reached the settings: " << total;
}

} // namespace
} // namespace quendal::testing
