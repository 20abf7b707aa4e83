// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/closing_fixture.h"

#include <sys/stat.h>

namespace quendal::testing {
namespace {

using platform::DialogAnswer;

// Adds nothing to ClosingProgramTest; the empty class gives the suite its name. The tests close
// the program through the cost window, the Quit entry or requestTermination(), then compare the
// meter, the dialogs and the settings on disk.
class ProgramClose : public ClosingProgramTest {};

TEST_F(ProgramClose, OfflineClosesWithoutAQuestionWritesTheSettingsAndReleasesTheLibrary) {
    core::Program& p = startShown();
    // Starts as true so that the test also fails when the hook below does not run. The hook reads
    // the timer at the moment of the release, because once close() has returned the order of the
    // two steps can no longer be seen.
    bool tickingAtRelease = true;
    modules.onRelease = [&] {
        tickingAtRelease = p.costWindow().Timer.running();
    };
    EXPECT_TRUE(p.costWindow().close());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(p.application().terminated());
    EXPECT_EQ(p.exitStatus(), core::kExitOk);
    EXPECT_EQ(p.meter().tariffLibrary, nullptr);
    EXPECT_EQ(modules.released, 1);
    EXPECT_FALSE(tickingAtRelease) << "a tick already queued would call into the released library";
    // Every persisted value is written; the read-only keys are not.
    EXPECT_EQ(stored("Window", "Top"), "100");
    EXPECT_EQ(stored("Window", "Left"), "100");
    EXPECT_EQ(stored("Window", "AlwaysOnTop"), "1");
    EXPECT_EQ(stored("Window", "Minimized"), "0");
    EXPECT_EQ(stored("Window", "ActivePage"), "Optionen");
    EXPECT_EQ(stored("Sensors", "Startbutton"), "0");
    EXPECT_EQ(stored("Sensors", "StatusLEDs"), "1");
    EXPECT_EQ(stored("Options", "CD-Delay"), "11");
    EXPECT_EQ(stored("Options", "WaitForTime"), "50");
    EXPECT_EQ(stored("Options", "FestivalsDetect"), "1");
    EXPECT_EQ(stored("Options", "COM-Port"), "<missing>"); // no port chosen
    EXPECT_EQ(stored("Options", "LogFile"), "<missing>");
    EXPECT_EQ(stored("Options", "WavFile"), "<missing>");
    EXPECT_EQ(stored("Options", "Interval"), "<missing>");
    EXPECT_EQ(stored("Values", "Since"), "19.12.96");
    EXPECT_EQ(stored("Values", "Longest"), "00:00:00");
    EXPECT_EQ(stored("Values", "SelNo"), "-1");
}

TEST_F(ProgramClose, OnlineAnsweredNoKeepsTheConnectionAndStillWritesTheSettings) {
    core::Program& p = startShown();
    putOnline(p);
    dialogs.queueAnswer(DialogAnswer::No);

    EXPECT_FALSE(p.costWindow().close());

    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "Sie befinden sich noch Online. Trotzdem beenden ?");
    EXPECT_EQ(dialogs.shown()[0].caption, "Beenden");
    EXPECT_EQ(dialogs.shown()[0].icon, platform::DialogIcon::Question);
    EXPECT_EQ(dialogs.shown()[0].buttons, platform::DialogButtons::YesNo);
    EXPECT_TRUE(p.meter().online);
    EXPECT_TRUE(p.costWindow().visible());
    EXPECT_FALSE(p.application().terminated());
    EXPECT_NE(p.meter().tariffLibrary, nullptr);
    // A refused close still leaves the running total in the file, while the program goes on with
    // its library loaded.
    EXPECT_EQ(stored("Values", "Total"), "36");
    EXPECT_EQ(stored("Values", "Longest"), "00:00:00"); // the connection still runs
}

TEST_F(ProgramClose, OnlineAnsweredYesStopsTheConnectionBeforeWritingTheSettings) {
    core::Program& p = startShown();
    putOnline(p);
    dialogs.queueAnswer(DialogAnswer::Yes);

    EXPECT_TRUE(p.costWindow().close());

    EXPECT_FALSE(p.meter().online);
    EXPECT_EQ(p.costWindow().CarrierLabel.text(), "Offline");
    EXPECT_EQ(p.costWindow().StartStopButton.caption(), "S&tarten");
    EXPECT_TRUE(p.application().terminated());
    EXPECT_EQ(stored("Values", "Total"), "36");
    EXPECT_EQ(stored("Values", "Current"), "36");
    // Five minutes reach the file only if the connection is ended before the settings are written;
    // in the reverse order this would still read 00:00:00, as it does after the answer No.
    EXPECT_EQ(stored("Values", "Longest"), "00:05:00");
}

TEST_F(ProgramClose, PendingSelectionEndsAsACancelledConnection) {
    core::Program& p = startShown();
    putOnline(p);
    // The pending state is set by hand on top of a running connection, and the selection window is
    // opened so that its closing can be seen.
    p.meter().selectionPending = true;
    p.selectionWindow().show();

    EXPECT_TRUE(p.costWindow().close());

    EXPECT_FALSE(p.meter().online);
    EXPECT_FALSE(p.meter().selectionPending);
    EXPECT_FALSE(p.selectionWindow().visible());
    // The same putOnline() yields five minutes when the call is ended normally. Zero here shows
    // that a connection cancelled during the selection does not count towards the longest one.
    EXPECT_EQ(p.meter().longestDuration, Duration::zero());
    EXPECT_EQ(stored("Values", "Longest"), "00:00:00");
}

TEST_F(ProgramClose, TerminationClosesLikeAConfirmedQuery) {
    core::Program& p = startShown();
    putOnline(p);

    // No answer is queued: a termination must get by without a question. It has the outcome of the
    // answer Yes, with the connection ended first and its five minutes in the file.
    p.requestTermination(core::Program::Termination::Signal);

    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(p.meter().online);
    EXPECT_TRUE(p.application().terminated());
    EXPECT_EQ(stored("Values", "Longest"), "00:05:00");
}

TEST_F(ProgramClose, RefusedWriteIsReportedAndTheCloseGoesOn) {
    writeFile(iniPath(), "[Values]\r\nTotal=1380\r\n");
    ::chmod(iniPath().c_str(), 0444);
    core::Program& p = startShown();
    // Differs from the 1380 in the file, so a write that got through despite the 0444 mode would
    // change the content compared at the end.
    p.meter().totalAmount = 1392;

    EXPECT_TRUE(p.costWindow().close());

    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "Kann nicht nach " + iniPath().string() + " schreiben");
    EXPECT_EQ(dialogs.shown()[0].caption, "Fehler");
    EXPECT_TRUE(p.application().terminated());
    EXPECT_EQ(p.exitStatus(), core::kExitNotWritten);
    EXPECT_EQ(readFile(iniPath()), "[Values]\r\nTotal=1380\r\n");
}

TEST_F(ProgramClose, QuitMenuEntryRunsTheCloseQuery) {
    core::Program& p = startShown();
    putOnline(p);
    dialogs.queueAnswer(DialogAnswer::No);
    p.costWindow().mQuit.click();
    // One question shows that the menu entry goes through the same query as close(), and the
    // answer No leaves the call running.
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(p.meter().online);
}

} // namespace
} // namespace quendal::testing
