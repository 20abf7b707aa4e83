// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program without windows (--headless) where there is no display at all: it starts, meters a call on
// the simulated modem and tells each step on standard error, each message box as one line there; it maps
// no library of Qt's windows. Nor do the commands a panel or a script runs.

#include "program_runner.h"
#include "support/wait_until.h"

#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <regex>

namespace quendal::testing {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kTimeout{10000};

// Without a display: neither X11 nor Wayland is named, and Qt is told no platform.
const std::vector<std::string> kNoDisplay = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
// The boxes are not recorded: the program without windows tells them itself.
const std::map<std::string, std::string> kOwnBoxes = {{"QUENDAL_DIALOGS", ""}, {"LC_ALL", "C.UTF-8"}};

// The shared objects the process has mapped, from /proc/<pid>/maps.
std::string mappedFiles(pid_t pid) {
    return readFile("/proc/" + std::to_string(pid) + "/maps");
}

TEST(HeadlessEndToEnd, MetersACallWithoutADisplayAndTellsEachStepOnStandardError) {
    ProgramRunner runner;
    runner.installTariff("short_units"); // "Nah" 3 s a unit, 23 Pf; no holiday list: a box at the start
    writeFile(runner.home() / "quendal.INI",
              "[Options]\r\nCOM-Port=2\r\nCD-AutoDetect=1\r\nCD-Delay=0\r\nWaitForTime=5\r\n");
    runner.setModem("open=1");
    const pid_t pid = runner.start({"--headless", "--simulate"}, kOwnBoxes, kNoDisplay);
    ASSERT_TRUE(runner.waitUntilServing(kTimeout)) << runner.standardError();

    const std::string maps = mappedFiles(pid);
    EXPECT_NE(maps.find("libQt6Core.so"), std::string::npos);
    for (const char* library : {"libQt6Gui.so", "libQt6Widgets.so", "libxcb.so", "libX11.so"}) {
        EXPECT_EQ(maps.find(library), std::string::npos) << library;
    }

    // A later start finds no window of the first one to raise: it says where the meter runs, and ends.
    const ProgramRunner::Finished second =
        runner.run({"--headless", "--simulate"}, kTimeout, kOwnBoxes, kNoDisplay);
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(second.standardError,
              "quendal: Achtung: Quendal ist bereits ohne Fenster aktiv (quendal --headless, "
              "etwa als Dienst). Den Stand zeigt quendal --status. (Antwort: OK)\n");

    runner.setModem("msr=B0 mcr=03 lsr=60 open=1");
    EXPECT_TRUE(waitUntil([&] { return runner.standardError().find("Erste Einheit") != std::string::npos; },
                          kTimeout))
        << runner.standardError();
    runner.setModem("msr=30 mcr=03 lsr=60 open=1");
    EXPECT_TRUE(waitUntil(
        [&] { return runner.standardError().find("Verbindung beendet") != std::string::npos; }, kTimeout))
        << runner.standardError();
    ::kill(pid, SIGTERM);
    ASSERT_EQ(runner.waitForExit(pid, kTimeout), 0);

    const std::vector<std::string> lines = linesOf(runner.standardError());
    ASSERT_EQ(lines.size(), 6u) << runner.standardError();
    EXPECT_TRUE(lines[0].starts_with("quendal: Quendal - Fehler: Die Datei FEIERTAG.LST wurde nicht im "
                                     "Quendal-Verzeichnis gefunden."))
        << lines[0];
    EXPECT_TRUE(lines[0].ends_with(" (Antwort: OK)")) << lines[0];
    EXPECT_EQ(lines[1], "quendal: Verbindung erkannt");
    EXPECT_EQ(lines[2], "quendal: Erste Einheit berechnet, Ziel Nah");
    std::smatch ended;
    ASSERT_TRUE(std::regex_match(
        lines[3], ended, std::regex("quendal: Verbindung beendet nach 0:0[0-9]: DM ([0-9]+,[0-9]{2})")))
        << lines[3];
    EXPECT_EQ(lines[4], "quendal: Einstellungen geschrieben"); // the totals at the end of the call
    EXPECT_EQ(lines[5], "quendal: Einstellungen geschrieben"); // everything at the close

    // The amount told is the one logged and the one in the totals.
    const std::string log = readFile(runner.home() / "quendal.LOG");
    EXPECT_NE(log.find("Nah                  <=DM    " + ended[1].str() + "\r\n"), std::string::npos) << log;
    std::string pfennig = ended[1].str();
    pfennig.erase(pfennig.find(','), 1);
    EXPECT_EQ(iniValue(readFile(runner.home() / "quendal.INI"), "Total"), std::to_string(std::stoi(pfennig)));
}

TEST(HeadlessEndToEnd, QuietTellsTheBoxesAlone) {
    ProgramRunner runner;
    runner.installTariff("short_units");
    writeFile(runner.home() / "quendal.INI", "[Options]\r\nCOM-Port=2\r\nCD-Delay=0\r\nWaitForTime=1\r\n");
    runner.setModem("open=1");
    const pid_t pid = runner.start({"--headless", "--quiet", "--simulate"}, kOwnBoxes, kNoDisplay);
    ASSERT_TRUE(runner.waitUntilServing(kTimeout)) << runner.standardError();
    runner.setModem("msr=B0 mcr=03 lsr=60 open=1");
    EXPECT_TRUE(
        waitUntil([&] { return runner.run({"--status"}).standardOutput.starts_with("Online"); }, kTimeout));
    ::kill(pid, SIGTERM);
    ASSERT_EQ(runner.waitForExit(pid, kTimeout), 0);
    const std::vector<std::string> lines = linesOf(runner.standardError());
    ASSERT_EQ(lines.size(), 1u) << runner.standardError();
    EXPECT_TRUE(lines[0].starts_with("quendal: Quendal - Fehler: Die Datei FEIERTAG.LST")) << lines[0];
    const std::string log = readFile(runner.home() / "quendal.LOG");
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << "the call SIGTERM stopped is logged: " << log;
}

// Nobody can choose the port without windows: a meter that watches none says where to choose it, and
// keeps running (a port may be set for its next start). A port the settings file names but the computer
// lacks is named, with where its device is set.
TEST(HeadlessEndToEnd, AMeterWithoutAWatchedPortSaysWhereToChooseIt) {
    struct Case {
        const char* settings;
        std::string line; // after "<program directory>/quendal.INI"
    };
    const Case cases[] = {
        {"", " unter [Options] COM-Port=1 (bis 4) ein und starten Sie Quendal neu."},
        {"[Options]\r\nCOM-Port=3\r\n",
         " gibt es in diesem Rechner nicht: Quendal überwacht keine Leitung. Welches Gerät COM3 ist, sagt "
         "dort "
         "der Abschnitt [Devices] (etwa COM3=/dev/ttyUSB0, ohne ihn /dev/ttyS2); danach starten Sie Quendal "
         "neu."},
    };
    for (const Case& c : cases) {
        ProgramRunner runner;
        runner.installTariff();
        writeFile(runner.home() / "quendal.INI", c.settings);
        writeFile(runner.home() / "COM3.SIM", "present=0");
        const pid_t pid = runner.start({"--headless", "--quiet", "--simulate"}, kOwnBoxes, kNoDisplay);
        ASSERT_TRUE(runner.waitUntilServing(kTimeout)) << runner.standardError();
        ::kill(pid, SIGTERM);
        ASSERT_EQ(runner.waitForExit(pid, kTimeout), 0);
        const std::string settings = (runner.home() / "quendal.INI").string();
        const std::string expected =
            std::string(c.settings).empty()
                ? "quendal: Kein COM-Port gewählt: Quendal überwacht keine Leitung. Tragen Sie in " +
                      settings + c.line
                : "quendal: COM3 aus " + settings + c.line;
        const std::vector<std::string> lines = linesOf(runner.standardError());
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << runner.standardError();
        EXPECT_NE(readFile(runner.home() / "quendal.INI").find(c.settings), std::string::npos)
            << "the close keeps the port the file names";
    }
}

// The commands a panel or a script runs load no library of Qt's windows; --status, --help and --version
// none of Qt at all. The dynamic linker tells each object it loads (LD_DEBUG=files).
TEST(HeadlessEndToEnd, CommandsLoadNoLibraryOfTheWindows) {
    ProgramRunner runner;
    runner.installTariff();
    writeFile(runner.home() / "quendal.LOG",
              "[Datum   Zeit  - Dauer    - Ziel der Verbindung  < Kosten]\r\n");
    const pid_t pid = runner.start({"--headless", "--simulate"}, {}, kNoDisplay);
    ASSERT_TRUE(runner.waitUntilServing(kTimeout));
    struct Case {
        std::vector<std::string> arguments;
        bool qtCore;
    };
    const Case cases[] = {
        {{"--status"}, false}, {{"--status", "--json"}, false},
        {{"--help"}, false},   {{"--version"}, false},
        {{"--report"}, true},  {{"--tariff"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front() + (c.arguments.size() > 1 ? " " + c.arguments.back() : ""));
        const ProgramRunner::Finished run =
            runner.run(c.arguments, kTimeout, {{"LD_DEBUG", "files"}}, kNoDisplay);
        EXPECT_EQ(run.status, 0) << run.standardError;
        EXPECT_NE(run.standardError.find("file=libc.so.6"), std::string::npos)
            << "the linker tells its loads";
        EXPECT_EQ(run.standardError.find("libQt6Gui"), std::string::npos);
        EXPECT_EQ(run.standardError.find("libQt6Widgets"), std::string::npos);
        EXPECT_EQ(run.standardError.find("libQt6Core") != std::string::npos, c.qtCore);
    }
    ::kill(pid, SIGTERM);
    EXPECT_EQ(runner.waitForExit(pid, kTimeout), 0);
}

} // namespace
} // namespace quendal::testing
