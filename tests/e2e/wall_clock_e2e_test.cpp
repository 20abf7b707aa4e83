// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The wall clock set forward and back during a call of the real program, under libfaketime: the program's
// wall clock follows an offset that the test changes while the call runs, and its monotonic clock is left
// alone, as when a user sets the clock or NTP steps it. The call on the simulated modem with the fast test
// tariff (units of 3 s at 23 Pf in "Nah") is logged with the duration it had on the monotonic clock and
// the units of that duration, and its start is the wall-clock moment it began.

#include "program_faces.h"
#include "program_runner.h"

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <thread>

namespace quendal::testing {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kTimeout{10000};

// The preloadable library of the Debian package faketime, wherever its multiarch directory is.
std::filesystem::path fakeTimeLibrary() {
    std::error_code error;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator("/usr/lib", error)) {
        std::filesystem::path candidate = entry.path() / "faketime" / "libfaketime.so.1";
        if (std::filesystem::exists(candidate, error)) {
            return candidate;
        }
    }
    return {};
}

// The offset of the program's wall clock, replaced in one step so that no reading finds it half written.
void setWallClockOffset(const std::filesystem::path& file, const std::string& offset) {
    const std::filesystem::path temporary = file.string() + ".new";
    writeFile(temporary, offset + "\n");
    std::filesystem::rename(temporary, file);
}

// The sanitizers' options with libfaketime preloaded before their runtime (a sanitizer build refuses a
// library that comes first otherwise).
std::string sanitizerOptions() {
    const char* options = std::getenv("ASAN_OPTIONS");
    return (options != nullptr && *options != '\0' ? std::string(options) + ":" : std::string()) +
           "verify_asan_link_order=0";
}

// "dd.mm.yy hh:nn" of a moment of this process's wall clock, as the log writes a start.
std::string logStart(std::time_t moment) {
    std::tm local{};
    ::localtime_r(&moment, &local);
    char text[32];
    std::strftime(text, sizeof text, "%d.%m.%y %H:%M", &local);
    return text;
}

class WallClockEndToEnd : public ::testing::TestWithParam<Face> {};
QUENDAL_RUN_WITH_EACH_FACE(WallClockEndToEnd);

TEST_P(WallClockEndToEnd, ACallDuringWhichTheWallClockIsSetForwardAndBackIsLoggedWithItsRealLengthAndUnits) {
    const std::filesystem::path library = fakeTimeLibrary();
    if (library.empty()) {
        GTEST_SKIP() << "libfaketime is not installed (Debian package faketime)";
    }
    ProgramRunner runner;
    runner.useFace(GetParam());
    runner.installTariff("short_units");
    runner.installHolidayList();
    writeFile(runner.home() / "quendal.INI",
              "[Options]\r\nCOM-Port=2\r\nCD-Delay=0\r\nWaitForTime=5\r\n[Values]\r\nTotal=0\r\n");
    const std::filesystem::path offset = runner.home() / "faketime.offset";
    setWallClockOffset(offset, "+0");
    runner.setModem("open=1");
    const pid_t pid = runner.start({"--simulate"}, {{"LC_ALL", "C.UTF-8"},
                                                    {"LD_PRELOAD", library.string()},
                                                    {"FAKETIME_TIMESTAMP_FILE", offset.string()},
                                                    {"FAKETIME_NO_CACHE", "1"},
                                                    {"FAKETIME_DONT_FAKE_MONOTONIC", "1"},
                                                    {"ASAN_OPTIONS", sanitizerOptions()}});
    ASSERT_TRUE(runner.waitUntilServing(kTimeout));
    std::this_thread::sleep_for(milliseconds(1500)); // start-up completes, the tick samples the port

    const std::time_t begun = std::time(nullptr);
    runner.setModem("msr=B0 mcr=03 lsr=60 open=1");
    std::this_thread::sleep_for(milliseconds(1500));
    setWallClockOffset(offset, "+600"); // set forward 10 minutes
    std::this_thread::sleep_for(milliseconds(1500));
    setWallClockOffset(offset, "-600"); // set back 20 minutes, 10 before the true time
    std::this_thread::sleep_for(milliseconds(1500));
    runner.setModem("msr=30 mcr=03 lsr=60 open=1"); // DCD drops: the call ends after about 4.5 s
    std::this_thread::sleep_for(milliseconds(1000));
    ::kill(pid, SIGTERM);
    ASSERT_EQ(runner.waitForExit(pid, kTimeout), 0);
    EXPECT_EQ(runner.dialogs(), std::vector<std::string>{});

    const std::string log = readFile(runner.home() / "quendal.LOG");
    static const std::regex line(
        "(\\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d) - 00:00:0(\\d) - Nah {18}<=DM {3,4} (\\d+),(\\d\\d)\r\n");
    std::smatch call;
    ASSERT_TRUE(std::regex_search(log, call, line)) << log;
    const std::string start = call[1];
    EXPECT_TRUE(start == logStart(begun) || start == logStart(begun + 1)) << log;
    const int seconds = std::stoi(call[2]);
    const int pfennig = std::stoi(call[3]) * 100 + std::stoi(call[4]);
    EXPECT_GE(seconds, 3) << log;
    EXPECT_LE(seconds, 6) << log;
    // A unit at the start and one every 3 s: at most one more at the moment the call ends.
    EXPECT_EQ(pfennig % 23, 0) << log;
    EXPECT_GE(pfennig / 23, seconds / 3) << log;
    EXPECT_LE(pfennig / 23, seconds / 3 + 2) << log;
    const std::string ini = readFile(runner.home() / "quendal.INI");
    EXPECT_EQ(iniValue(ini, "Total"), std::to_string(pfennig));
    // The longest duration is read from the clock just before the log line's.
    const std::string longest = iniValue(ini, "Longest");
    EXPECT_TRUE(longest == "00:00:0" + std::to_string(seconds) ||
                longest == "00:00:0" + std::to_string(seconds - 1))
        << longest;
}

} // namespace
} // namespace quendal::testing
