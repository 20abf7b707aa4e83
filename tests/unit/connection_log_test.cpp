// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The connection log: the entry of every charged call and the reset's summary, byte for byte in the
// layout of the header, written through the profile functions; the reset of the totals; the log in the
// editor; and the log line of a call that the close stops.

#include "core/charge_displays.h"
#include "core/connection_log.h"
#include "core/window_controls.h"
#include "store/log_layout.h"
#include "store/pending_log_lines.h"
#include "store/profile.h"
#include "support/fake_program_starter.h"
#include "support/program_fixture.h"
#include "support/replace_counter.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "ui/display_format.h"

#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace quendal::testing {
namespace {

using platform::DialogAnswer;

constexpr const char* kSectionLine = "[Datum   Zeit  - Dauer    - Ziel der Verbindung  < Kosten]\r\n";
constexpr const char* kFirstSeparatorLine =
    "=-----------------------------------------------------------=\r\n";
constexpr const char* kSecondSeparatorLine =
    "=============================================================\r\n";

// Thursday 19 December 1996, 14:03 (a function: the calendar's constants of another file may not be made
// yet when this file's constants are).
LocalDateTime thursdayAfternoon() {
    return encodeDate(1996, 12, 19) + encodeTime(14, 3, 0);
}

// The layout alone: the key of a connection entry for starts, durations and destinations.
TEST(LogLayout, ConnectionKeyPadsTheDestinationToTwentyOneCharacters) {
    struct Case {
        const char* name;
        Duration duration;
        const char* target;
        const char* key;
    };
    const Case cases[] = {
        {"the example", encodeTime(0, 5, 23), " Mailbox",
         "19.12.96 14:03 - 00:05:23 - Mailbox              <"},
        {"twenty characters after the blank", encodeTime(0, 0, 7), " 12345678901234567890",
         "19.12.96 14:03 - 00:00:07 - 12345678901234567890 <"},
        {"longer: the mark moves right, nothing is cut", encodeTime(0, 0, 7), " Ausland Zone 1 Westeuropa",
         "19.12.96 14:03 - 00:00:07 - Ausland Zone 1 Westeuropa <"},
        {"umlauts count as one character each", encodeTime(1, 2, 3), " Müller Ölhandel",
         "19.12.96 14:03 - 01:02:03 - Müller Ölhandel      <"},
        {"a day and more: the part below 24 hours", std::chrono::days(1) + encodeTime(1, 3, 0), " Fern",
         "19.12.96 14:03 - 01:03:00 - Fern                 <"},
        {"a clock set back: no time", -encodeTime(0, 0, 30), " Fern",
         "19.12.96 14:03 - 00:00:00 - Fern                 <"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = store::logEntryKey(thursdayAfternoon(), c.duration, c.target,
                                                   platform::RegionalSettings::german());
        EXPECT_EQ(key, c.key);
    }
    EXPECT_EQ(std::string(cases[0].key).find('<') + 1, static_cast<std::size_t>(store::kLogMarkColumn));
}

// On a 12-hour clock the duration keeps the 24-hour form: "12:05:23 AM" would read as half a day. The
// time separator of the settings stands in the start and the duration.
TEST(LogLayout, DurationIsNoTimeOfDayOnATwelveHourClock) {
    platform::RegionalSettings english = platform::RegionalSettings::german();
    english.twelveHourClock = true;
    english.hourLeadingZero = false;
    english.amMarker = "AM";
    english.pmMarker = "PM";
    EXPECT_EQ(store::logEntryKey(thursdayAfternoon(), encodeTime(0, 5, 23), " Mailbox", english),
              "19.12.96 14:03 - 0:05:23 - Mailbox              <");
    platform::RegionalSettings dots = platform::RegionalSettings::german();
    dots.timeSeparator = '.';
    EXPECT_EQ(store::logEntryKey(thursdayAfternoon(), encodeTime(0, 5, 23), " Mailbox", dots),
              "19.12.96 14.03 - 00.05.23 - Mailbox              <");
}

TEST(LogLayout, ValuesPadTheAmountTowardsSevenCharacters) {
    EXPECT_EQ(store::logEntryValue("DM", "1,38"), "DM    1,38");
    EXPECT_EQ(store::logEntryValue("DM", "12345,67"), "DM 12345,67");
    EXPECT_EQ(store::logSummaryValue("DM", "13,80"), "DM   13,80");
    EXPECT_EQ(store::logSummaryValue("€uro", "1234,56"), "€uro 1234,56");
    EXPECT_EQ(store::repeatText("ab", 3), "ababab");
    EXPECT_EQ(store::repeatText("-", -2), "");
    EXPECT_EQ(store::repeatText("=", 300).size(), 255u);
}

// A key keeps at most the 127 characters of the format, and its reader needs the " <" at its end: a long
// destination is cut so that both hold, and a "=" in it, at which the key would end, is written as "＝".
TEST(LogLayout, KeysKeep127CharactersWithTheirMarkAtTheEnd) {
    const platform::RegionalSettings german = platform::RegionalSettings::german();
    const std::string key =
        store::logEntryKey(thursdayAfternoon(), Duration::zero(), " " + std::string(200, 'x'), german);
    EXPECT_EQ(key, "19.12.96 14:03 - 00:00:00 - " + std::string(97, 'x') + " <");
    EXPECT_EQ(key.size(), 127u);
    EXPECT_EQ(store::logEntryKey(thursdayAfternoon(), Duration::zero(), " Zone A=B", german),
              "19.12.96 14:03 - 00:00:00 - Zone A＝B             <");
}

// A charged call through the program: the example of the header, the line created with the log.
class ConnectionLogProgram : public ProgramTest {
  protected:
    core::Program& startedWith(const std::string& ini) {
        writeFile(iniPath(), "[Options]\r\nCOM-Port=1\r\n" + ini);
        return startShown();
    }
    // Starts a call by hand, chooses the first phone book entry, and charges it for `seconds`.
    void callFirstEntryFor(core::Program& p, int seconds) {
        p.costWindow().StartStopButton.click();
        p.selectionWindow().NrListBox.selectByUser(0);
        p.selectionWindow().OKButton.click();
        for (int second = 0; second < seconds; ++second) {
            clock.advanceSeconds(1);
            p.costWindow().Timer.fire();
        }
    }
    std::filesystem::path logPath() const { return home / "quendal.LOG"; }
};

TEST_F(ConnectionLogProgram, AChargedCallCreatesTheLogWithItsSectionAndItsLine) {
    fakeTariff().durations = {6000, 6000}; // a unit a minute
    fakeTariff().pfPerUnit = 23;
    core::Program& p = startedWith("[Fonebook]\r\nMailbox=0\r\n");
    callFirstEntryFor(p, 5 * 60 + 23);
    ASSERT_EQ(p.costWindow().Einkostenlabel.text(), "1,38");
    p.costWindow().StartStopButton.click();

    const std::string line = "19.12.96 14:03 - 00:05:23 - Mailbox              <=DM    1,38";
    EXPECT_EQ(readFile(logPath()), kSectionLine + line + "\r\n");
    EXPECT_EQ(line.find('<') + 1, 50u);
    EXPECT_EQ(std::string(kSectionLine).find('<') + 1, 50u);
    EXPECT_TRUE(dialogs.shown().empty());
}

// A call's end writes the values with the call's line as pending, then adds the line at the log's end:
// the log is appended to, not replaced, and keeps everything it held.
TEST_F(ConnectionLogProgram, AChargedCallsLineIsAppendedAfterTheValuesRecordIt) {
    const std::string before =
        std::string(kSectionLine) + "18.12.96 09:12 - 00:01:00 - Mailbox              <=DM    0,24\r\n";
    writeFile(logPath(), before);
    struct stat old {};
    ASSERT_EQ(::stat(logPath().c_str(), &old), 0);
    fakeTariff().durations = {6000, 6000};
    fakeTariff().pfPerUnit = 23;
    core::Program& p = startedWith("[Fonebook]\r\nMailbox=0\r\n");
    callFirstEntryFor(p, 5 * 60 + 23);
    const ReplaceCounter replaces;
    const AppendCounter appends;
    p.costWindow().StartStopButton.click();

    const std::string line = "19.12.96 14:03 - 00:05:23 - Mailbox              <=DM    1,38";
    EXPECT_EQ(readFile(logPath()), before + line + "\r\n");
    EXPECT_EQ(replaces.value(), 1) << "the settings file alone is replaced";
    EXPECT_EQ(appends.value(), 1);
    struct stat now {};
    ASSERT_EQ(::stat(logPath().c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, old.st_ino);
    EXPECT_EQ(store::readPendingLogLines(p.settingsFile()), std::vector<std::string>{line});
    EXPECT_EQ(profile::readString(iniPath(), "Values", "Total", ""), "138");

    p.costWindow().close(); // the close's write of the settings clears the record
    EXPECT_TRUE(store::readPendingLogLines(p.settingsFile()).empty());
    EXPECT_EQ(profile::readString(iniPath(), "PendingLog", "Line1", "<none>"), "");
}

// A kill between the two writes of a call's end (or of a reset) leaves the settings file's record of the
// lines the log was about to get: the next start adds those the log lacks, cuts what an interrupted append
// of theirs left, and clears the record.
TEST_F(ConnectionLogProgram, TheNextStartCompletesTheLogFromTheRecord) {
    const std::string call = "19.12.96 14:03 - 00:05:23 - Mailbox              <=DM    1,38";
    const std::string summary = "Summe vom 01.11.96 bis 19.12.96 (115 Einheiten)  <=DM   13,80";
    const std::string separators[] = {std::string(kFirstSeparatorLine).substr(0, 61),
                                      std::string(kSecondSeparatorLine).substr(0, 61)};
    const std::string earlier =
        std::string(kSectionLine) + "19.12.96 13:50 - 00:01:00 - Mailbox              <=DM    0,24\r\n";
    const std::string later = "19.12.96 14:20 - 00:02:00 - Regionalzone         <=DM    0,48\r\n";
    const std::string reset = kFirstSeparatorLine + summary + "\r\n" + kSecondSeparatorLine;
    struct Case {
        const char* name;
        std::vector<std::string> pending;
        std::optional<std::string> log;
        std::string completed;
    };
    const Case cases[] = {
        {"the call's line missing", {call}, earlier, earlier + call + "\r\n"},
        {"the call's line there", {call}, earlier + call + "\r\n", earlier + call + "\r\n"},
        {"the call's line there without its line end", {call}, earlier + call, earlier + call},
        {"the call's line there, a line of another program sharing the log after it",
         {call},
         earlier + call + "\r\n" + later,
         earlier + call + "\r\n" + later},
        {"the beginning of the call's line", {call}, earlier + call.substr(0, 40), earlier + call + "\r\n"},
        {"no log yet", {call}, std::nullopt, std::string(kSectionLine) + call + "\r\n"},
        {"the reset's lines missing", {separators[0], summary, separators[1]}, earlier, earlier + reset},
        {"the reset's lines there",
         {separators[0], summary, separators[1]},
         earlier + reset,
         earlier + reset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetProgram();
        std::filesystem::remove(logPath());
        if (c.log) {
            writeFile(logPath(), *c.log);
        }
        std::string ini = "[Values]\r\nTotal=1380\r\n\r\n[PendingLog]\r\n";
        for (std::size_t i = 0; i < c.pending.size(); ++i) {
            ini += "Line" + std::to_string(i + 1) + "=\"" + c.pending[i] + "\"\r\n";
        }
        core::Program& p = startedWith(ini);
        EXPECT_EQ(readFile(logPath()), c.completed);
        EXPECT_TRUE(store::readPendingLogLines(p.settingsFile()).empty());
        EXPECT_EQ(profile::readString(iniPath(), "Values", "Total", ""), "1380");
        EXPECT_TRUE(dialogs.shown().empty());
    }
}

// A start removes what killed writes of the settings file and of the log left beside them (also beside a
// log the settings name elsewhere), and nothing else.
TEST_F(ConnectionLogProgram, AStartRemovesTheTemporaryFilesOfKilledWrites) {
    writeFile(home / ".quendal.INI.k1lled", "[Values]\r\nTotal=0\r\n");
    writeFile(home / ".quendal.LOG.k1lled", kSectionLine);
    writeFile(home / ".quendal.INI.notours", "kept");
    startedWith("");
    EXPECT_FALSE(std::filesystem::exists(home / ".quendal.INI.k1lled"));
    EXPECT_FALSE(std::filesystem::exists(home / ".quendal.LOG.k1lled"));
    EXPECT_TRUE(std::filesystem::exists(home / ".quendal.INI.notours"));

    resetProgram();
    const TempDir elsewhere;
    writeFile(elsewhere / ".calls.LOG.k1lled", kSectionLine);
    writeFile(iniPath(), "[Options]\r\nLogFile=" + (elsewhere / "calls.LOG").string() + "\r\n");
    startShown();
    EXPECT_FALSE(std::filesystem::exists(elsewhere / ".calls.LOG.k1lled"));
}

TEST_F(ConnectionLogProgram, TheResetWritesItsSummaryBetweenTwoSeparatorsAndResetsTheTotals) {
    core::Program& p = startedWith("[Values]\r\nCurrent=24\r\nTotal=1380\r\nSince=01.11.96\r\n");
    ui::SettingsDialog& settings = p.settingsDialog();
    ASSERT_TRUE(settings.ResetAllButton.enabled());
    settings.ResetAllButton.click();

    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "Möchten Sie die Gesamtgebühren wirklich zurücksetzen?");
    EXPECT_EQ(dialogs.shown()[0].caption, "Achtung");
    EXPECT_EQ(dialogs.shown()[0].icon, platform::DialogIcon::Question);
    EXPECT_EQ(dialogs.shown()[0].buttons, platform::DialogButtons::YesNo);
    const std::string summary = "Summe vom 01.11.96 bis 19.12.96 (115 Einheiten)  <=DM   13,80";
    EXPECT_EQ(readFile(logPath()),
              std::string(kSectionLine) + kFirstSeparatorLine + summary + "\r\n" + kSecondSeparatorLine);
    EXPECT_EQ(summary.find('<') + 1, 50u);

    const MeterState& m = p.meter();
    EXPECT_EQ(m.totalAmount, 0);
    EXPECT_EQ(m.currentAmount, 0);
    EXPECT_EQ(m.sinceText, "19.12.96");
    EXPECT_EQ(p.costWindow().Gesamtkostenlabel.text(), "0,00");
    EXPECT_EQ(p.costWindow().SinceLabel.text(), "seit 19.12.96");
    EXPECT_EQ(settings.Sincelabel.text(), "19.12.96");
    EXPECT_EQ(settings.GesEinheitDisplay.text(), "0");
    EXPECT_FALSE(settings.ResetAllButton.enabled());
    // A crash after the reset would otherwise bring the old totals back beside their summary.
    EXPECT_EQ(profile::readString(iniPath(), "Values", "Total", ""), "0");
    EXPECT_EQ(profile::readString(iniPath(), "Values", "Since", ""), "19.12.96");
}

TEST_F(ConnectionLogProgram, ResetAnsweredNoChangesNothing) {
    core::Program& p = startedWith("[Values]\r\nTotal=1380\r\nSince=01.11.96\r\n");
    const std::string ini = readFile(iniPath());
    dialogs.queueAnswer(DialogAnswer::No);
    p.settingsDialog().ResetAllButton.click();
    EXPECT_FALSE(std::filesystem::exists(logPath()));
    EXPECT_EQ(p.meter().totalAmount, 1380);
    EXPECT_EQ(p.meter().sinceText, "01.11.96");
    EXPECT_TRUE(p.settingsDialog().ResetAllButton.enabled());
    EXPECT_EQ(readFile(iniPath()), ini);
}

// The close stops a charged call with every step: its log line, then the settings with its amount. A
// termination signal does the same without a question.
TEST_F(ConnectionLogProgram, TheCloseDuringAChargedCallLogsItBeforeTheSettingsAreWritten) {
    for (const bool bySignal : {false, true}) {
        SCOPED_TRACE(bySignal ? "termination signal" : "close answered Yes");
        resetProgram();
        std::filesystem::remove(logPath());
        core::Program& p = startedWith("[Values]\r\nTotal=1380\r\n[Fonebook]\r\nMailbox=1\r\n");
        callFirstEntryFor(p, 100); // units of 21.5 s: five of them
        if (bySignal) {
            p.requestTermination(core::Program::Termination::Signal);
        } else {
            dialogs.queueAnswer(DialogAnswer::Yes);
            p.costWindow().close();
        }
        ASSERT_TRUE(p.application().terminated());
        EXPECT_EQ(readFile(logPath()), std::string(kSectionLine) + "19.12.96 14:0" + (bySignal ? "4" : "3") +
                                           " - 00:01:40 - Mailbox              <=DM    0,60\r\n");
        EXPECT_EQ(profile::readString(iniPath(), "Values", "Total", ""), "1440");
        EXPECT_EQ(profile::readString(iniPath(), "Values", "Current", ""), "60");
        EXPECT_EQ(profile::readString(iniPath(), "Values", "Longest", ""), "00:01:40");
    }
}

// A log that cannot be written: the message names the file, the entry is lost, and the stop goes on (its
// totals reach the settings file); the reset leaves the totals as they were.
TEST_F(ConnectionLogProgram, ALogThatCannotBeWrittenIsReportedAndTheTotalsStay) {
    writeFile(logPath(), kSectionLine);
    ::chmod(logPath().c_str(), 0444);
    core::Program& p = startedWith("[Values]\r\nTotal=1380\r\nSince=01.11.96\r\n[Fonebook]\r\nMailbox=0\r\n");
    callFirstEntryFor(p, 10);
    p.costWindow().StartStopButton.click();
    const std::string refused = "Kann nicht nach " + logPath().string() + " schreiben";
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, refused);
    EXPECT_EQ(dialogs.shown()[0].caption, "Fehler");
    EXPECT_EQ(dialogs.shown()[0].icon, platform::DialogIcon::Stop);
    EXPECT_EQ(profile::readString(iniPath(), "Values", "Total", ""), "1392");
    EXPECT_EQ(p.costWindow().CarrierLabel.text(), "Offline");

    p.settingsDialog().ResetAllButton.click();
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(dialogs.shown()[2].text, refused);
    EXPECT_EQ(p.meter().totalAmount, 1392);
    EXPECT_EQ(p.meter().sinceText, "01.11.96");
    EXPECT_TRUE(p.settingsDialog().ResetAllButton.enabled());
    EXPECT_EQ(readFile(logPath()), kSectionLine);
    // The settings file had the reset totals for a moment, with the summary as pending: they are set back.
    EXPECT_EQ(profile::readString(iniPath(), "Values", "Total", ""), "1392");
    EXPECT_EQ(profile::readString(iniPath(), "Values", "Since", ""), "01.11.96");
    EXPECT_TRUE(store::readPendingLogLines(p.settingsFile()).empty());
}

// The close stops a charged call whose line the log refuses: the exit status says that something was not
// written, after a termination signal (the reason on standard error) as after the user's close (the reason
// in its box). A line lost earlier was told in its box then, and the close that writes everything else
// ends normally.
TEST_F(ConnectionLogProgram, ALogLineTheCloseLosesIsToldByTheExitStatus) {
    enum class Close { Signal, AnsweredYes, OfflineAfterALostLine };
    for (const Close close : {Close::Signal, Close::AnsweredYes, Close::OfflineAfterALostLine}) {
        SCOPED_TRACE(static_cast<int>(close));
        resetProgram();
        writeFile(logPath(), kSectionLine);
        ::chmod(logPath().c_str(), 0444);
        core::Program& p = startedWith("[Values]\r\nTotal=1380\r\n[Fonebook]\r\nMailbox=0\r\n");
        callFirstEntryFor(p, 10);
        const std::string refused = "Kann nicht nach " + logPath().string() + " schreiben";
        if (close == Close::Signal) {
            p.requestTermination(core::Program::Termination::Signal);
            EXPECT_EQ(process.errors, std::vector<std::string>{refused});
        } else {
            if (close == Close::OfflineAfterALostLine) {
                p.costWindow().StartStopButton.click();
            } else {
                dialogs.queueAnswer(DialogAnswer::Yes);
            }
            p.costWindow().close();
            ASSERT_FALSE(dialogs.shown().empty());
            EXPECT_EQ(dialogs.shown().back().text, refused);
        }
        ASSERT_TRUE(p.application().terminated());
        EXPECT_EQ(p.exitStatus(),
                  close == Close::OfflineAfterALostLine ? core::kExitOk : core::kExitNotWritten);
        EXPECT_EQ(profile::readString(iniPath(), "Values", "Total", ""), "1392")
            << "the settings are written";
        EXPECT_EQ(readFile(logPath()), kSectionLine);
        process.errors.clear();
    }
}

// The writer on its own, on a meter state set by the test.
// The records of the totals, each with the log lines it names as pending and the log as it stood then.
struct CountedTotals final : core::TotalsRecord {
    explicit CountedTotals(std::filesystem::path log) : log_(std::move(log)) {}
    bool recordTotals(std::span<const std::string> pendingLogLines) override {
        pending.emplace_back(pendingLogLines.begin(), pendingLogLines.end());
        logThen.push_back(readFile(log_));
        return true;
    }
    std::vector<std::vector<std::string>> pending;
    std::vector<std::string> logThen;

  private:
    std::filesystem::path log_;
};

class ConnectionLogTest : public ::testing::Test {
  protected:
    ConnectionLogTest()
        : log(meter, files, clock, regional, core::logControls(cost, settings), displays, dialogs, programs,
              totals) {
        meter.logFileName = logPath().string();
        meter.currencyDesc = "DM";
        meter.pfPerUnit = 12;
    }
    std::filesystem::path logPath() const { return home / "quendal.LOG"; }
    // The stop of a charged call that began at `start` and has lasted `seconds`, with the amount shown.
    void logCall(LocalDateTime start, int seconds, const std::string& target, std::int32_t amount) {
        clock.set(start);
        meter.startTime = clock.monotonicNow();
        meter.startLocalTime = clock.now();
        clock.advance(std::chrono::seconds(seconds));
        meter.targetText = target;
        cost.Einkostenlabel.setText(ui::formatAmount(amount));
        log.writeLogLine();
    }
    void showTotals(std::int32_t total, const std::string& since) {
        meter.totalAmount = total;
        meter.sinceText = since;
        cost.showAmounts(meter, settings);
        cost.showSince(meter, settings);
    }

    TempDir home;
    platform::ManualClock clock{thursdayAfternoon()};
    platform::RegionalSettings regional = platform::RegionalSettings::german();
    ui::Application application;
    ui::CostWindow cost{application};
    ui::SettingsDialog settings{application};
    ScriptedDialogs dialogs;
    FakeProgramStarter programs;
    MeterState meter;
    profile::Store files;
    CountedTotals totals{logPath()};
    core::ChargeDisplays displays{meter, cost, settings};
    core::ConnectionLog log;
};

// Two calls of the same minute, length and destination have one key: the later one's value replaces the
// earlier line's (keys compare without regard to case). A log with LF line ends keeps them.
TEST_F(ConnectionLogTest, ACallWithTheSameKeyReplacesTheLine) {
    writeFile(logPath(), "[Datum   Zeit  - Dauer    - Ziel der Verbindung  < Kosten]\n"
                         "19.12.96 14:03 - 00:01:00 - MAILBOX              <=DM    0,12\n");
    logCall(thursdayAfternoon(), 60, " Mailbox", 24);
    logCall(thursdayAfternoon() + encodeTime(0, 0, 20), 40, " Mailbox", 36);
    EXPECT_EQ(readFile(logPath()), "[Datum   Zeit  - Dauer    - Ziel der Verbindung  < Kosten]\n"
                                   "19.12.96 14:03 - 00:01:00 - MAILBOX              <=DM    0,24\n"
                                   "19.12.96 14:03 - 00:00:40 - Mailbox              <=DM    0,36\n");
}

// The call's values reach the settings file before its line reaches the log, with the line as pending.
TEST_F(ConnectionLogTest, TheValuesAreRecordedWithTheLineAsPendingBeforeTheLog) {
    writeFile(logPath(), kSectionLine);
    logCall(thursdayAfternoon(), 323, " Mailbox", 138);
    const std::string line = "19.12.96 14:03 - 00:05:23 - Mailbox              <=DM    1,38";
    ASSERT_EQ(totals.pending.size(), 1u);
    EXPECT_EQ(totals.pending[0], std::vector<std::string>{line});
    EXPECT_EQ(totals.logThen[0], kSectionLine);
    EXPECT_EQ(readFile(logPath()), kSectionLine + line + "\r\n");
}

// A long log in the order of its calls gets each line appended. Where the end of the log shows a clock set
// back (summer time's last hour again, a clock set by hand), a call of the same key may stand deeper: the
// log is written whole, and the later call replaces the earlier one's value as ever.
TEST_F(ConnectionLogTest, ALongLogIsAppendedToWhileItsEndIsInOrder) {
    const platform::RegionalSettings german = platform::RegionalSettings::german();
    const LocalDateTime morning = encodeDate(1996, 12, 19) + encodeTime(8, 0, 0);
    const auto line = [&](LocalDateTime start, const char* amount) {
        return store::logEntryKey(start, encodeTime(0, 1, 0), " Mailbox", german) + "=" +
               store::logEntryValue("DM", amount) + "\r\n";
    };
    std::string firstPass = kSectionLine;
    for (int i = 0; i < 360; ++i) { // 08:00 to 19:58, every two minutes: 23 KB
        firstPass += line(morning + std::chrono::minutes(2 * i), "0,12");
    }
    writeFile(logPath(), firstPass);
    {
        const ReplaceCounter replaces;
        const AppendCounter appends;
        logCall(morning + encodeTime(12, 0, 0), 60, " Mailbox", 12);
        EXPECT_EQ(appends.value(), 1);
        EXPECT_EQ(replaces.value(), 0);
        EXPECT_EQ(readFile(logPath()), firstPass + line(morning + encodeTime(12, 0, 0), "0,12"));
    }
    // The clock set back to the morning: the calls of 08:00 and 08:02 follow the one of 20:00.
    std::string setBack = firstPass + line(morning, "0,24") + line(morning + std::chrono::minutes(2), "0,24");
    writeFile(logPath(), setBack);
    const ReplaceCounter replaces;
    logCall(morning + std::chrono::minutes(4), 60, " Mailbox", 36);
    EXPECT_EQ(replaces.value(), 1);
    const std::string replaced = line(morning + std::chrono::minutes(4), "0,36");
    const std::string old = line(morning + std::chrono::minutes(4), "0,12");
    setBack.replace(setBack.find(old), old.size(), replaced);
    EXPECT_EQ(readFile(logPath()), setBack);
}

// Lines the log holds already stay; a second reset adds its three lines again below them.
TEST_F(ConnectionLogTest, ASecondResetAddsItsLinesAgain) {
    logCall(thursdayAfternoon(), 90, " Zone 1", 12);
    showTotals(1380, "01.11.96");
    log.resetTotals();
    logCall(thursdayAfternoon() + encodeTime(1, 0, 0), 30, " Zone 2", 12);
    showTotals(12, meter.sinceText);
    log.resetTotals();
    EXPECT_EQ(readFile(logPath()),
              std::string(kSectionLine) +
                  "19.12.96 14:03 - 00:01:30 - Zone 1               <=DM    0,12\r\n" + kFirstSeparatorLine +
                  "Summe vom 01.11.96 bis 19.12.96 (115 Einheiten)  <=DM   13,80\r\n" + kSecondSeparatorLine +
                  "19.12.96 15:03 - 00:00:30 - Zone 2               <=DM    0,12\r\n" + kFirstSeparatorLine +
                  "Summe vom 19.12.96 bis 19.12.96 (1 Einheiten)    <=DM    0,12\r\n" + kSecondSeparatorLine);
    EXPECT_EQ(dialogs.shown().size(), 2u); // the two questions
    EXPECT_EQ(totals.pending.size(), 4u);  // each call's and each reset's totals reach the settings file
}

// The tick goes on while the question is open: a call detected meanwhile keeps its amount.
TEST_F(ConnectionLogTest, NoResetDuringACallThatBeganWhileTheQuestionWasOpen) {
    showTotals(1380, "01.11.96");
    dialogs.whileShown = [this] {
        if (dialogs.shown().empty()) {
            meter.online = true;
        }
    };
    log.resetTotals();
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].caption, "Hinweis");
    EXPECT_EQ(meter.totalAmount, 1380);
    EXPECT_FALSE(std::filesystem::exists(logPath()));
    EXPECT_TRUE(totals.pending.empty());
}

// The editor: a name without "/" is looked up in PATH, a path is taken as it stands (case and all), and
// the log's full path is its one argument. Missing editor and missing log are both told.
TEST_F(ConnectionLogTest, TheEditorIsFoundAndStartedOnTheLog) {
    const std::filesystem::path bin = home / "bin";
    std::filesystem::create_directory(bin);
    writeFile(bin / "mousepad", "#!/bin/sh\n");
    std::filesystem::permissions(bin / "mousepad", std::filesystem::perms::owner_all);
    writeFile(home / "Mein Editor", "#!/bin/sh\n");
    programs.searchPath = "/nonexistent:" + bin.string();
    writeFile(logPath(), kSectionLine);

    struct Case {
        std::string editor;
        std::filesystem::path started;
    };
    const Case cases[] = {
        {"mousepad", bin / "mousepad"},
        {"  mousepad ", bin / "mousepad"}, // blanks at the ends are not part of it, as the file keeps it
        {(home / "Mein Editor").string(), home / "Mein Editor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editor);
        programs.starts.clear();
        settings.Editorpathedit.setText(c.editor);
        log.openLogInEditor();
        ASSERT_EQ(programs.starts.size(), 1u);
        EXPECT_EQ(programs.starts[0].program, c.started);
        EXPECT_EQ(programs.starts[0].arguments, std::vector<std::string>{logPath().string()});
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ConnectionLogTest, MissingEditorMissingLogAndAFailedStartAreTold) {
    constexpr const char* kNoEditor = "Kann den angegebenen Editor nicht finden!";
    constexpr const char* kNoLog = "Es existiert (noch) keine Logdatei!";
    writeFile(home / "editor", "");
    struct Case {
        std::string editor;
        bool logThere;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"", false, {kNoEditor, kNoLog}},
        {"", true, {kNoEditor}},
        {(home / "EDITOR").string(), true, {kNoEditor}}, // paths are case-sensitive
        {"mousepad", true, {kNoEditor}},                 // not in PATH
        {(home / "editor").string(), false, {kNoLog}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editor);
        dialogs = ScriptedDialogs();
        std::filesystem::remove(logPath());
        if (c.logThere) {
            writeFile(logPath(), kSectionLine);
        }
        settings.Editorpathedit.setText(c.editor);
        log.openLogInEditor();
        std::vector<std::string> texts;
        for (const ScriptedDialogs::Shown& shown : dialogs.shown()) {
            texts.push_back(shown.text);
            EXPECT_EQ(shown.caption, "Fehler");
            EXPECT_EQ(shown.icon, platform::DialogIcon::Stop);
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_TRUE(programs.starts.empty());
    }

    programs.failure = "keine Berechtigung";
    writeFile(logPath(), kSectionLine);
    dialogs = ScriptedDialogs();
    settings.Editorpathedit.setText((home / "editor").string());
    log.openLogInEditor();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "Der Editor " + (home / "editor").string() +
                                           " kann nicht gestartet werden: keine Berechtigung.");
    EXPECT_EQ(dialogs.shown()[0].caption, "Fehler");
}

} // namespace
} // namespace quendal::testing
