// A call on the simulated modem that leaves its line in the connection log: the lines rise in COM2.SIM,
// the selection window ends by its deadline with the first area, units of 3 seconds are charged, and when
// the lines drop the call stops. After SIGTERM the log holds the call's line and the settings file its
// amount.

#include "program_runner.h"

#include <charconv>
#include <csignal>
#include <gtest/gtest.h>
#include <regex>
#include <thread>

namespace quendal::testing {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kStartTimeout{10000};

// The modem's state, replaced in one step so that no tick reads a half-written file.
void setModem(const std::filesystem::path& home, std::string_view state) {
    const std::filesystem::path temporary = home / ".modem";
    writeFile(temporary, state);
    std::filesystem::rename(temporary, home / "COM2.SIM");
}

std::string valueOf(const std::filesystem::path& ini, const std::string& key) {
    const std::string text = readFile(ini);
    const std::size_t at = text.find("\n" + key + "=");
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t begin = at + key.size() + 2;
    return text.substr(begin, text.find('\r', begin) - begin);
}

TEST(ConnectionLogEndToEnd, ADetectedCallLeavesItsLineAndItsAmount) {
    ProgramRunner runner;
    runner.installTariff("short_units"); // "Nah" 3 s a unit, 23 Pf
    runner.installHolidayList();
    writeFile(runner.home() / "quendal.INI",
              "[Options]\r\nCOM-Port=2\r\nCD-Delay=0\r\nWaitForTime=5\r\n[Values]\r\nTotal=1000\r\n");
    setModem(runner.home(), "open=1");
    const pid_t pid = runner.start({"--simulate"}, {{"LC_ALL", "C.UTF-8"}});
    ASSERT_TRUE(runner.waitUntilServing(kStartTimeout));
    std::this_thread::sleep_for(milliseconds(1500)); // start-up completes, the tick samples the port

    setModem(runner.home(), "msr=B0 mcr=03 lsr=60 open=1");
    std::this_thread::sleep_for(milliseconds(4500));
    setModem(runner.home(), "msr=30 mcr=03 lsr=60 open=1"); // DCD drops: the call ends
    std::this_thread::sleep_for(milliseconds(1500));
    ::kill(pid, SIGTERM);
    ASSERT_EQ(runner.waitForExit(pid, kStartTimeout), 0);
    EXPECT_EQ(runner.dialogs(), std::vector<std::string>{});

    const std::string log = readFile(runner.home() / "quendal.LOG");
    const std::regex layout("\\[Datum   Zeit  - Dauer    - Ziel der Verbindung  < Kosten\\]\r\n"
                            "\\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d - 00:00:0(\\d) - Nah {18}<=DM {3,4} "
                            "(\\d+,\\d\\d)\r\n");
    std::smatch line;
    ASSERT_TRUE(std::regex_match(log, line, layout)) << log;
    // The selection of half a second, then a unit every 3 seconds from the call's start.
    const int seconds = std::stoi(line[1]);
    EXPECT_GE(seconds, 3);
    EXPECT_LE(seconds, 6);
    const std::string amount = line[2];
    const int pfennig =
        std::stoi(amount.substr(0, amount.find(','))) * 100 + std::stoi(amount.substr(amount.find(',') + 1));
    EXPECT_EQ(pfennig % 23, 0) << amount;
    EXPECT_GE(pfennig / 23, seconds / 3) << amount;
    EXPECT_LE(pfennig / 23, seconds / 3 + 2) << amount;
    EXPECT_EQ(valueOf(runner.home() / "quendal.INI", "Current"), std::to_string(pfennig));
    EXPECT_EQ(valueOf(runner.home() / "quendal.INI", "Total"), std::to_string(1000 + pfennig));
    EXPECT_EQ(valueOf(runner.home() / "quendal.INI", "SelArea"), "0");
}

} // namespace
} // namespace quendal::testing
