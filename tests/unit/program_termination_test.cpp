// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Termination signals and the end of the desktop session: a close without boxes, held during start-up and
// while a box is open, and the end at once on a second request.

#include "support/closing_fixture.h"

#include <sys/stat.h>

namespace quendal::testing {
namespace {

using platform::DialogAnswer;
using Termination = core::Program::Termination;

class ProgramTermination : public ClosingProgramTest {
  protected:
    void signalWhileBoxesAreShown(int count) {
        dialogs.whileShown = [this, count]() mutable {
            for (; count > 0; --count) {
                program().requestTermination(Termination::Signal);
            }
        };
    }
};

TEST_F(ProgramTermination, UnwritableSettingsGoToStandardErrorWithoutABox) {
    writeFile(iniPath(), "[Values]\r\nTotal=1380\r\n");
    ::chmod(iniPath().c_str(), 0444);
    core::Program& p = startShown();
    putOnline(p);

    p.requestTermination(Termination::Signal);

    EXPECT_TRUE(dialogs.shown().empty()) << "nobody may be there to answer it";
    EXPECT_EQ(process.errors,
              (std::vector<std::string>{"Kann nicht nach " + iniPath().string() + " schreiben"}));
    EXPECT_TRUE(p.application().terminated());
    EXPECT_EQ(p.exitStatus(), core::kExitNotWritten);
    EXPECT_FALSE(p.meter().online);
    p.requestTermination(Termination::Signal); // a later request finds the program ended
    EXPECT_EQ(process.errors.size(), 1u);
}

// Start-up runs without an event loop; a request that reaches it (here from the library load) waits until
// the settings are all read, then the program closes and writes them.
TEST_F(ProgramTermination, RequestDuringStartUpIsActedOnWhenStartUpHasCompleted) {
    writeFile(iniPath(), "[Values]\r\nTotal=1380\r\n");
    modules.onLoad = [this] {
        program().requestTermination(Termination::Signal);
    };

    EXPECT_EQ(program().start(), core::Program::StartResult::Running);

    EXPECT_TRUE(program().application().terminated());
    EXPECT_EQ(program().exitStatus(), core::kExitOk);
    EXPECT_EQ(stored("Values", "Total"), "1380") << "written from settings that were read whole";
    EXPECT_EQ(stored("Window", "Top"), "100");
    program().showCostWindow();
    EXPECT_FALSE(program().costWindow().visible());
}

TEST_F(ProgramTermination, RequestWhileAStartUpBoxIsOpenIsHeldAndTheBoxAnswered) {
    modules.available = false;
    signalWhileBoxesAreShown(1);

    EXPECT_EQ(program().start(), core::Program::StartResult::LibraryMissing);

    EXPECT_EQ(dialogs.captions(), (std::vector<std::string>{"Quendal - Programmabbruch"}));
    EXPECT_EQ(program().exitStatus(), core::kExitCannotStart);
    process.runEventLoop();
    EXPECT_FALSE(std::filesystem::exists(iniPath()));
}

TEST_F(ProgramTermination, SecondRequestWhileAStartUpBoxIsOpenEndsAtOnceWithoutWriting) {
    modules.available = false;
    signalWhileBoxesAreShown(2);

    try {
        program().start();
        FAIL() << "the process went on";
    } catch (const ProcessEnded& ended) {
        EXPECT_EQ(ended.exitStatus, core::kExitCannotStart);
    }
    EXPECT_FALSE(std::filesystem::exists(iniPath()));
}

// The user asked to close while online; a signal comes while the question is open.
TEST_F(ProgramTermination, RequestWhileABoxIsOpenIsActedOnOnceItHasClosed) {
    core::Program& p = startShown();
    putOnline(p);
    dialogs.queueAnswer(DialogAnswer::No);
    signalWhileBoxesAreShown(1);

    EXPECT_FALSE(p.costWindow().close()) << "the answer stands";
    EXPECT_TRUE(p.meter().online);
    EXPECT_FALSE(p.application().terminated());

    process.runEventLoop();

    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(p.application().terminated());
    EXPECT_FALSE(p.meter().online);
    EXPECT_EQ(stored("Values", "Longest"), "00:05:00");
    EXPECT_EQ(p.exitStatus(), core::kExitOk);
}

// A box of the tick opens from the event loop after the tick; open, it holds a termination as any box
// does. A termination that comes before it opens closes the program, and the box's text goes to standard
// error.
TEST_F(ProgramTermination, ABoxOfTheTickCountsAsOpenOnceShownAndGoesToStandardErrorAfterAClose) {
    const std::string badLine = "'Weihnachte' ist kein gültiges Datum";
    for (const bool signalBeforeTheBox : {false, true}) {
        SCOPED_TRACE(signalBeforeTheBox ? "signal before the box" : "signal while it is open");
        writeFile(home / "FEIERTAG.LST", "Weihnachten\r\n");
        dialogs = ScriptedDialogs{};
        process.errors.clear();
        core::Program& p = startShown();
        signalWhileBoxesAreShown(1);
        p.costWindow().Timer.fire(); // the first tick reads the holiday list
        EXPECT_TRUE(dialogs.shown().empty());
        if (signalBeforeTheBox) {
            p.requestTermination(Termination::Signal);
        }
        EXPECT_EQ(p.application().terminated(), signalBeforeTheBox);

        process.runEventLoop();

        EXPECT_TRUE(p.application().terminated());
        EXPECT_EQ(dialogs.shown().size(), signalBeforeTheBox ? 0u : 1u);
        EXPECT_EQ(process.errors,
                  signalBeforeTheBox ? std::vector<std::string>{badLine} : std::vector<std::string>{});
        EXPECT_EQ(p.exitStatus(), core::kExitOk);
        resetProgram();
    }
}

TEST_F(ProgramTermination, SecondRequestOrSessionEndWhileABoxIsOpenEndsAtOnceSavingTheSettings) {
    struct Case {
        const char* name;
        std::function<void(core::Program&)> whileShown;
    };
    const Case cases[] = {
        {"second signal",
         [](core::Program& p) {
             p.requestTermination(Termination::Signal);
             p.requestTermination(Termination::Signal);
         }},
        {"end of the session",
         [](core::Program& p) {
             p.requestTermination(Termination::SessionEnd);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::Program& p = startShown();
        putOnline(p);
        dialogs.whileShown = [&] {
            c.whileShown(p);
        };

        try {
            p.costWindow().close();
            ADD_FAILURE() << "the process went on";
        } catch (const ProcessEnded& ended) {
            EXPECT_EQ(ended.exitStatus, core::kExitOk);
        }
        EXPECT_FALSE(p.meter().online);
        EXPECT_EQ(stored("Values", "Longest"), "00:05:00")
            << "the call was stopped before the settings were written";
        EXPECT_EQ(stored("Values", "Total"), "36");
        dialogs.whileShown = nullptr;
        resetProgram();
        std::filesystem::remove(iniPath());
    }
}

} // namespace
} // namespace quendal::testing
