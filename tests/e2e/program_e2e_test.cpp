// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program, briefly, on the offscreen platform.

#include "program_faces.h"
#include "program_runner.h"

#include <csignal>
#include <ctime>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace quendal::testing {
namespace {

using std::chrono::milliseconds;

// Each test drives the built program from outside through a ProgramRunner and judges it by its
// exit status, standard error, recorded dialogs and the files left in home(). Files are installed
// first, then the program is started; waitUntilServing() or waitForExit() marks the moment from
// which a signal or a check makes sense. Settings are read after the exit, because closing writes
// them. The statuses expected here are 0 for a clean end, 1 for a start that fails, 2 for a bad
// command line and 3 for settings that cannot be written or a --status without a running instance.
constexpr milliseconds kStartTimeout{10000};

// How the program ends, with its windows and without them.
class ProgramEnds : public ::testing::TestWithParam<Face> {};
// Instantiates the suite for Face::Windows and Face::Headless, so each TEST_P of it runs twice. A
// test must pass GetParam() to useFace() before start(), which reads the face when it builds the
// arguments.
QUENDAL_RUN_WITH_EACH_FACE(ProgramEnds);

TEST_P(ProgramEnds, StartsWithTheSampleTariffAndWritesTheSettingsOnSigterm) {
    ProgramRunner runner;
    runner.useFace(GetParam());
    runner.installTariff();
    runner.installHolidayList();
    const pid_t pid = runner.start({"--simulate"});
    ASSERT_TRUE(runner.waitUntilServing(kStartTimeout));
    // No value means still running after 300 ms. The pid then stays with the runner, so the same
    // process can be waited for again after the signal.
    EXPECT_FALSE(runner.waitForExit(pid, milliseconds(300)).has_value()) << "the program ended by itself";

    ::kill(pid, SIGTERM);
    EXPECT_EQ(runner.waitForExit(pid, kStartTimeout), 0);
    EXPECT_TRUE(runner.dialogs().empty());
    const std::string ini = readFile(runner.home() / "quendal.INI");
    // One search string pins the section, the order of its keys and the CRLF line ends. The
    // expectations do not branch on the face, so the program without windows must write them too.
    EXPECT_NE(ini.find("[Window]\r\nTop=100\r\nLeft=100\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("ActivePage=Optionen\r\n"), std::string::npos);
    EXPECT_NE(ini.find("[Values]\r\n"), std::string::npos);
}

// The start-up benchmark's probe: with QUENDAL_FIRST_PAINT the program writes the monotonic moment of the
// cost window's first paint and closes as on SIGTERM, the settings written; without it, it runs on.
TEST(ProgramEndToEnd, FirstPaintProbeWritesTheMomentAndCloses) {
    ProgramRunner runner;
    runner.installTariff();
    const std::filesystem::path moment = runner.runtime() / "first-paint";
    // CLOCK_MONOTONIC is one clock for the whole system, so a value taken here before the start
    // can be compared with one the child process writes.
    timespec before{};
    ::clock_gettime(CLOCK_MONOTONIC, &before);
    const ProgramRunner::Finished finished =
        runner.run({"--simulate"}, kStartTimeout, {{"QUENDAL_FIRST_PAINT", moment.string()}});
    EXPECT_EQ(finished.status, 0) << finished.standardError;
    // std::stoll throws when the text does not begin with a number, so an empty file fails the
    // test here.
    const long long painted = std::stoll(readFile(moment));
    // Both sides are nanoseconds: 5 s and 20 ns become 5000000020. The cast comes before the
    // multiplication so that it is done in long long.
    EXPECT_GT(painted, static_cast<long long>(before.tv_sec) * 1000000000LL + before.tv_nsec);
    EXPECT_NE(readFile(runner.home() / "quendal.INI").find("[Values]\r\n"), std::string::npos);
}

TEST_P(ProgramEnds, SigintAndSighupCloseTheProgramCleanlyToo) {
    for (const int signal : {SIGINT, SIGHUP}) {
        // A new runner for each signal: the settings file that the SIGINT round leaves must not
        // satisfy the check of the SIGHUP round.
        ProgramRunner runner;
        runner.useFace(GetParam());
        runner.installTariff();
        const pid_t pid = runner.start();
        ASSERT_TRUE(runner.waitUntilServing(kStartTimeout));
        ::kill(pid, signal);
        EXPECT_EQ(runner.waitForExit(pid, kStartTimeout), 0) << "signal " << signal;
        EXPECT_TRUE(std::filesystem::exists(runner.home() / "quendal.INI"));
    }
}

TEST(ProgramEndToEnd, MissingTariffLibraryEndsWithItsMessageAndTouchesNoFile) {
    ProgramRunner runner;
    const pid_t pid = runner.start();
    EXPECT_EQ(runner.waitForExit(pid, kStartTimeout), 1);
    // A recorded dialog is one line: title, text and button, separated by tabs. Line breaks inside
    // the text are recorded as the characters \r\n, hence the doubled backslashes, and so
    // dialogs() can split the record at real newlines.
    EXPECT_EQ(runner.dialogs(),
              (std::vector<std::string>{
                  "Quendal - Programmabbruch\tDie Bibliothek TARIF.DLL mit den\\r\\naktuellen "
                  "Tarifinformationen konnte\\r\\nnicht im Quendal-Verzeichnis\\r\\ngefunden "
                  "werden.\tOK"}));
    EXPECT_TRUE(std::filesystem::is_empty(runner.home()));
}

// An executable without its parts beside it: what needs a part ends with the reason, what needs none
// still answers.
TEST(ProgramEndToEnd, APartThatIsMissingEndsWhatNeedsItWithItsName) {
    const TempDir bin;
    // Only the executable is copied, so neither shared object lies beside it.
    std::filesystem::copy_file(QUENDAL_EXECUTABLE, bin / "quendal");
    ProgramRunner runner;
    runner.useExecutable(bin / "quendal");
    runner.installTariff();
    // Each command line is paired with the part its message must name. --headless is spelled out
    // because run(), unlike start(), adds no arguments for the face.
    for (const auto& [arguments, part] :
         {std::pair{std::vector<std::string>{"--simulate"}, "quendal-windows.so"},
          std::pair{std::vector<std::string>{"--headless", "--simulate"}, "quendal-core.so"},
          std::pair{std::vector<std::string>{"--tariff"}, "quendal-core.so"}}) {
        SCOPED_TRACE(part);
        const ProgramRunner::Finished run = runner.run(arguments, kStartTimeout);
        EXPECT_EQ(run.status, 1);
        // The whole text can be compared in each round, because run() removes its error file
        // before it starts the program.
        EXPECT_EQ(run.standardError, "quendal: Der Programmteil " + (bin / part).string() +
                                         " fehlt; Quendal ist nicht vollständig installiert.\n");
    }
    EXPECT_FALSE(std::filesystem::exists(runner.home() / "quendal.INI"));
    EXPECT_EQ(runner.run({"--status"}, kStartTimeout).status, 3);
    EXPECT_EQ(runner.run({"--version"}, kStartTimeout).status, 0);
}

TEST(ProgramEndToEnd, IncompleteTariffLibraryCountsAsMissing) {
    ProgramRunner runner;
    // A fixture name makes installTariff() copy the library from that fixture's directory instead
    // of the program's own.
    runner.installTariff("missing_entry");
    const pid_t pid = runner.start();
    EXPECT_EQ(runner.waitForExit(pid, kStartTimeout), 1);
    ASSERT_EQ(runner.dialogs().size(), 1u);
    EXPECT_TRUE(runner.dialogs()[0].starts_with("Quendal - Programmabbruch\t"));
    EXPECT_FALSE(std::filesystem::exists(runner.home() / "quendal.INI"));
}

TEST(ProgramEndToEnd, SecondStartRaisesTheFirstAndEndsWithoutAMessage) {
    ProgramRunner runner;
    runner.installTariff();
    runner.installHolidayList();
    const pid_t first = runner.start();
    ASSERT_TRUE(runner.waitUntilServing(kStartTimeout));

    // Both starts get the same home and runtime directory from the runner, which is what makes the
    // second one meet the first.
    const pid_t second = runner.start();
    EXPECT_EQ(runner.waitForExit(second, kStartTimeout), 0);
    EXPECT_TRUE(runner.dialogs().empty());
    EXPECT_FALSE(runner.waitForExit(first, milliseconds(100)).has_value()) << "the first instance ended";
    // This check has to come before the SIGTERM below, since the first instance writes the same
    // file when it closes.
    EXPECT_FALSE(std::filesystem::exists(runner.home() / "quendal.INI"))
        << "the second start wrote the settings";

    ::kill(first, SIGTERM);
    EXPECT_EQ(runner.waitForExit(first, kStartTimeout), 0);
}

// The first instance sits in its start-up message (no automation for it), its cost window not yet shown.
TEST(ProgramEndToEnd, SecondStartWarnsWhileTheFirstInstanceIsHidden) {
    ProgramRunner runner;
    // The override holds for this start only. The second start gets the usual record from spawn(),
    // so dialogs() below shows just its warning. Without a tariff library the first instance has a
    // message to sit in.
    const pid_t first = runner.start({}, {{"QUENDAL_DIALOGS", ""}});
    ASSERT_TRUE(runner.waitUntilServing(kStartTimeout));

    const pid_t second = runner.start();
    EXPECT_EQ(runner.waitForExit(second, kStartTimeout), 0);
    ASSERT_EQ(runner.dialogs().size(), 1u);
    EXPECT_TRUE(runner.dialogs()[0].starts_with("Achtung\tQuendal ist bereits verdeckt aktiv.\\r\\n"));
    EXPECT_TRUE(runner.dialogs()[0].ends_with("\tOK"));
    // The first instance is left running on purpose; the runner's destructor kills and reaps it.
    EXPECT_FALSE(runner.waitForExit(first, milliseconds(100)).has_value());
}

TEST(ProgramEndToEnd, CommandLineHelpVersionAndErrors) {
    ProgramRunner runner;
    EXPECT_EQ(runner.waitForExit(runner.start({"--version"}), kStartTimeout), 0);
    EXPECT_EQ(runner.waitForExit(runner.start({"--help"}), kStartTimeout), 0);
    EXPECT_EQ(runner.waitForExit(runner.start({"-V"}), kStartTimeout), 0);
    EXPECT_EQ(runner.waitForExit(runner.start({"-h"}), kStartTimeout), 0);
    // start() appends to one error log, so this one check covers all four starts above, and the
    // text expected after --bogus can only come from that fifth start.
    EXPECT_EQ(runner.standardError(), "");
    // As GNU tools do: one line naming the option and one pointing at the usage.
    EXPECT_EQ(runner.waitForExit(runner.start({"--bogus"}), kStartTimeout), 2);
    EXPECT_EQ(runner.standardError(), "quendal: Unbekannte Option „--bogus“.\nAufruf: quendal --help\n");
    EXPECT_TRUE(std::filesystem::is_empty(runner.home()));
}

// Not a missing TARIF.DLL: what is wrong with the directory, and the status of a wrong command line.
TEST(ProgramEndToEnd, HomeThatIsNoDirectoryIsABadCommandLine) {
    ProgramRunner runner;
    const std::string missing = (runner.home() / "fehlt").string();
    // spawn() already puts --home with the runner's directory in front, so this is a second
    // --home, and the message below shows that the later one counts.
    EXPECT_EQ(runner.waitForExit(runner.start({"--home", missing}), kStartTimeout), 2);
    writeFile(runner.home() / "datei", "");
    const std::string file = (runner.home() / "datei").string();
    EXPECT_EQ(runner.waitForExit(runner.start({"--home", file}), kStartTimeout), 2);

    // The messages stand in the order of the starts: the log is appended to, and the first process
    // has ended before the second begins.
    EXPECT_EQ(runner.standardError(), "quendal: Das Programmverzeichnis " + missing + " gibt es nicht.\n" +
                                          "quendal: " + file +
                                          " ist kein Verzeichnis und kann nicht Programmverzeichnis sein.\n");
    EXPECT_TRUE(runner.dialogs().empty());
}

// A FIFO under the name blocked the start for good; every refused file names its reason.
TEST(ProgramEndToEnd, RefusedTariffLibraryEndsWithTheMessageAndItsReason) {
    // make prepares the home directory of a fresh runner; reason is the text that follows the
    // library's path in the dialog.
    struct Case {
        const char* name;
        void (*make)(ProgramRunner&);
        const char* reason;
    };
    const Case cases[] = {
        {"FIFO", [](ProgramRunner& r) { ::mkfifo((r.home() / "TARIF.DLL").c_str(), 0644); },
         " ist keine gewöhnliche Datei."},
        {"writable by others",
         [](ProgramRunner& r) {
             // Installed with mode 0755 first; 0757 then adds only the write bit for others, so
             // that bit alone must be enough for the refusal.
             r.installTariff();
             ::chmod((r.home() / "TARIF.DLL").c_str(), 0757);
         },
         " ist für Gruppe oder andere beschreibbar."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRunner runner;
        c.make(runner);
        EXPECT_EQ(runner.waitForExit(runner.start(), kStartTimeout), 1);
        ASSERT_EQ(runner.dialogs().size(), 1u);
        EXPECT_EQ(runner.dialogs()[0],
                  "Quendal - Programmabbruch\tDie Bibliothek TARIF.DLL mit den\\r\\naktuellen "
                  "Tarifinformationen konnte\\r\\nnicht im Quendal-Verzeichnis\\r\\ngefunden "
                  "werden.\\r\\n" +
                      (runner.home() / "TARIF.DLL").string() + c.reason + "\tOK");
        EXPECT_FALSE(std::filesystem::exists(runner.home() / "quendal.INI"));
    }
}

// Real message boxes (no automation): a signal close must not open one and wait for a click.
TEST_P(ProgramEnds, SigtermWithUnwritableSettingsReportsOnStandardErrorAndExitsWithThree) {
    ProgramRunner runner;
    runner.useFace(GetParam());
    runner.installTariff();
    runner.installHolidayList();
    const std::filesystem::path ini = runner.home() / "quendal.INI";
    // A port chosen, so that the meter without windows has nothing else to say.
    const std::string settings = "[Options]\r\nCOM-Port=1\r\n[Values]\r\nTotal=1380\r\n";
    // Written before the file is made read-only, and compared byte for byte at the end: the failed
    // save must leave the old content whole.
    writeFile(ini, settings);
    ::chmod(ini.c_str(), 0444);
    const pid_t pid = runner.start({"--simulate"}, {{"QUENDAL_DIALOGS", ""}});
    ASSERT_TRUE(runner.waitUntilServing(kStartTimeout));

    ::kill(pid, SIGTERM);
    // 3 and not 0, so a caller can tell a close that lost the settings from a clean one.
    EXPECT_EQ(runner.waitForExit(pid, kStartTimeout), 3);
    EXPECT_EQ(runner.standardError(), "quendal: Kann nicht nach " + ini.string() + " schreiben\n");
    EXPECT_EQ(readFile(ini), settings);
}

// The first signal waits for the open start-up box; the second ends the program at once.
TEST(ProgramEndToEnd, SecondSignalWhileAStartUpBoxIsOpenEndsAtOnce) {
    ProgramRunner runner;
    const pid_t pid = runner.start({}, {{"QUENDAL_DIALOGS", ""}});
    // The socket is there while the box is still open, so waiting for it works even though the
    // start has not finished.
    ASSERT_TRUE(runner.waitUntilServing(kStartTimeout));

    ::kill(pid, SIGTERM);
    EXPECT_FALSE(runner.waitForExit(pid, milliseconds(300)).has_value()) << "the box was not waited for";
    ::kill(pid, SIGINT);
    // waitForExit() would report 130, that is 128 + 2, had SIGINT killed the process. A status of
    // 1 shows that the program handled the signal and exited itself.
    EXPECT_EQ(runner.waitForExit(pid, kStartTimeout), 1) << "the status of the missing library";
    EXPECT_TRUE(std::filesystem::is_empty(runner.home()));
}

TEST(ProgramEndToEnd, WithoutADisplayItEndsWithAGermanMessageAndStatusOne) {
    // spawn() applies env over its own defaults and then removes the names in unset. The cases
    // without a chosen platform must therefore unset QT_QPA_PLATFORM, or the default "offscreen"
    // would give them a working platform.
    struct Case {
        const char* name;
        std::map<std::string, std::string> env;
        std::vector<std::string> unset;
        std::string message;
    };
    const std::string needsDesktop = " Quendal braucht eine grafische Desktop-Sitzung.\n";
    const Case cases[] = {
        {"no display named",
         {},
         {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"},
         "quendal: Keine Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt." + needsDesktop},
        {"a display that cannot be opened",
         {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":4711"}},
         {"WAYLAND_DISPLAY"},
         "quendal: Die Anzeige „:4711“ lässt sich nicht öffnen." + needsDesktop},
        {"an X display that cannot be opened, and no platform chosen",
         {{"DISPLAY", ":4711"}},
         {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY"},
         "quendal: Die Anzeige „:4711“ lässt sich nicht öffnen." + needsDesktop},
        {"a platform that Qt does not have",
         {{"QT_QPA_PLATFORM", "keine"}},
         {},
         "quendal: Die Qt-Plattform „keine“ lässt sich nicht starten.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new runner for each case keeps the error log to one message, so it can be compared as
        // a whole.
        ProgramRunner runner;
        runner.installTariff();
        EXPECT_EQ(runner.waitForExit(runner.start({}, c.env, c.unset), kStartTimeout), 1);
        EXPECT_EQ(runner.standardError(), c.message)
            << "Qt's own abort and its English messages are not shown";
        EXPECT_FALSE(std::filesystem::exists(runner.home() / "quendal.INI"));
    }
}

TEST(ProgramEndToEnd, StartsQuietlyWithoutXdgRuntimeDir) {
    ProgramRunner runner;
    // No tariff library is installed, so status 1 and the single dialog are the usual end of such
    // a start. What is tested is that the missing variable adds nothing on standard error.
    EXPECT_EQ(runner.waitForExit(runner.start({}, {}, {"XDG_RUNTIME_DIR"}), kStartTimeout), 1);
    ASSERT_EQ(runner.dialogs().size(), 1u);
    EXPECT_EQ(runner.standardError(), "");
}

} // namespace
} // namespace quendal::testing
