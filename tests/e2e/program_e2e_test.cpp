// The real program, briefly, on the offscreen platform.

#include "program_runner.h"

#include <csignal>
#include <gtest/gtest.h>

namespace quendal::testing {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kStartTimeout{10000};

TEST(ProgramEndToEnd, StartsWithTheSampleTariffAndWritesTheSettingsOnSigterm) {
    ProgramRunner runner;
    runner.installTariff();
    runner.installHolidayList();
    const pid_t pid = runner.start({"--simulate"});
    ASSERT_TRUE(runner.waitUntilServing(kStartTimeout));
    EXPECT_FALSE(runner.waitForExit(pid, milliseconds(300)).has_value()) << "the program ended by itself";

    ::kill(pid, SIGTERM);
    EXPECT_EQ(runner.waitForExit(pid, kStartTimeout), 0);
    EXPECT_TRUE(runner.dialogs().empty());
    const std::string ini = readFile(runner.home() / "quendal.INI");
    EXPECT_NE(ini.find("[Window]\r\nTop=100\r\nLeft=100\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("ActivePage=Optionen\r\n"), std::string::npos);
    EXPECT_NE(ini.find("[Values]\r\n"), std::string::npos);
}

TEST(ProgramEndToEnd, SigintAndSighupCloseTheProgramCleanlyToo) {
    for (const int signal : {SIGINT, SIGHUP}) {
        ProgramRunner runner;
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
    EXPECT_EQ(runner.dialogs(),
              (std::vector<std::string>{
                  "Quendal - Programmabbruch\tDie Bibliothek TARIF.DLL mit den\\r\\naktuellen "
                  "Tarifinformationen konnte\\r\\nnicht im Quendal-Verzeichnis\\r\\ngefunden "
                  "werden.\tOK"}));
    EXPECT_TRUE(std::filesystem::is_empty(runner.home()));
}

TEST(ProgramEndToEnd, IncompleteTariffLibraryCountsAsMissing) {
    ProgramRunner runner;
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

    const pid_t second = runner.start();
    EXPECT_EQ(runner.waitForExit(second, kStartTimeout), 0);
    EXPECT_TRUE(runner.dialogs().empty());
    EXPECT_FALSE(runner.waitForExit(first, milliseconds(100)).has_value()) << "the first instance ended";
    EXPECT_FALSE(std::filesystem::exists(runner.home() / "quendal.INI"))
        << "the second start wrote the settings";

    ::kill(first, SIGTERM);
    EXPECT_EQ(runner.waitForExit(first, kStartTimeout), 0);
}

// The first instance sits in its start-up message (no automation for it), its cost window not yet shown.
TEST(ProgramEndToEnd, SecondStartWarnsWhileTheFirstInstanceIsHidden) {
    ProgramRunner runner;
    const pid_t first = runner.start({}, {{"QUENDAL_DIALOGS", ""}});
    ASSERT_TRUE(runner.waitUntilServing(kStartTimeout));

    const pid_t second = runner.start();
    EXPECT_EQ(runner.waitForExit(second, kStartTimeout), 0);
    ASSERT_EQ(runner.dialogs().size(), 1u);
    EXPECT_TRUE(runner.dialogs()[0].starts_with("Achtung\tQuendal ist bereits verdeckt aktiv.\\r\\n"));
    EXPECT_TRUE(runner.dialogs()[0].ends_with("\tOK"));
    EXPECT_FALSE(runner.waitForExit(first, milliseconds(100)).has_value());
}

TEST(ProgramEndToEnd, CommandLineHelpVersionAndErrors) {
    ProgramRunner runner;
    EXPECT_EQ(runner.waitForExit(runner.start({"--version"}), kStartTimeout), 0);
    EXPECT_EQ(runner.waitForExit(runner.start({"--help"}), kStartTimeout), 0);
    EXPECT_EQ(runner.waitForExit(runner.start({"--bogus"}), kStartTimeout), 2);
    EXPECT_TRUE(std::filesystem::is_empty(runner.home()));
}

} // namespace
} // namespace quendal::testing
