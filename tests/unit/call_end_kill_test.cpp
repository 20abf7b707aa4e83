// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Kills at random moments of calls' ends and resets of the totals. A child process runs the program's
// calls one after the other, each ended by hand, with a reset of the totals after its third call, and is
// killed (SIGKILL) after a random delay; then the program starts again, as the user's next start would.
// After every kill, each call is in the log and in "Total", or in neither, and no temporary file of a
// killed write is left. The delays come from a fixed seed.

#include "store/log_reader.h"
#include "store/profile.h"
#include "store/profile_append.h"
#include "support/program_fixture.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace quendal::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 300;
constexpr int kLongestDelayMicroseconds = 25000;

class CallEndKills : public ProgramTest {
  protected:
    CallEndKills() {
        writeFile(iniPath(), "[Options]\r\nCOM-Port=1\r\n[Values]\r\nTotal=0\r\n[Fonebook]\r\nMailbox=0\r\n");
    }

    // In the child: once started (told through `ready`), calls' ends until the kill comes, with a reset of
    // the totals after the third call and, when `resetFirst`, before the first. Each call starts a minute
    // after the one before, so that no two share a key, and no two resets of a day write the same summary
    // (whose key a second one would write in place of the first's line, as the log's keys are written).
    [[noreturn]] void endCallsUntilKilled(int ready, bool resetFirst) {
        core::Program& p = startShown();
        const char started = 's';
        static_cast<void>(::write(ready, &started, 1));
        if (resetFirst) {
            p.settingsDialog().ResetAllButton.click();
        }
        for (int call = 1;; ++call) {
            p.costWindow().StartStopButton.click();
            p.selectionWindow().NrListBox.selectByUser(0);
            p.selectionWindow().OKButton.click();
            clock.advanceSeconds(2);
            p.costWindow().Timer.fire();
            p.costWindow().StartStopButton.click();
            clock.advanceSeconds(60);
            if (call == 3) {
                p.settingsDialog().ResetAllButton.click();
            }
        }
    }

    // The amounts of the calls logged since the log's last summary, in hundredths.
    std::int64_t loggedSinceTheLastSummary() const {
        const std::string log = readFile(home / "quendal.LOG");
        std::int64_t sum = 0;
        for (std::size_t begin = 0; begin < log.size();) {
            std::size_t end = log.find_first_of("\r\n", begin);
            end = end == std::string::npos ? log.size() : end;
            store::LoggedCall call;
            switch (store::readLogLine(std::string_view(log).substr(begin, end - begin), regional, call)) {
            case store::LogLineKind::Summary:
                sum = 0;
                break;
            case store::LogLineKind::Connection:
                sum += call.amount;
                break;
            default:
                break;
            }
            begin = log.find_first_not_of("\r\n", end);
            begin = begin == std::string::npos ? log.size() : begin;
        }
        return sum;
    }

    // The log lines that the settings file records as pending.
    std::vector<std::string> pendingLines() const {
        std::vector<std::string> lines;
        for (int i = 1; i <= 3; ++i) {
            std::string line = profile::readString(iniPath(), "PendingLog", "Line" + std::to_string(i), "");
            if (line.empty()) {
                break;
            }
            lines.push_back(std::move(line));
        }
        return lines;
    }

    // The files beside the settings file whose names are those of temporary files of the writes.
    std::vector<std::string> temporaryFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(home.path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(".quendal.INI.") || name.starts_with(".quendal.LOG.")) {
                names.push_back(name);
            }
        }
        return names;
    }
};

TEST_F(CallEndKills, EveryCallIsInTheLogAndInTheTotalOrInNeither) {
    std::mt19937 random(20260421);
    std::uniform_int_distribution<int> delay(0, kLongestDelayMicroseconds);
    const LocalDateTime first = encodeDate(1996, 12, 19) + encodeTime(8, 0, 0);
    int completedCalls = 0;  // rounds killed between the two writes of a call's end
    int completedResets = 0; // or of a reset: the log lacked the pending lines
    int leftBehind = 0;      // rounds killed inside a replace: its temporary file was left
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        clock.set(first + std::chrono::days(round)); // each round a day of its own: its keys are new
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            endCallsUntilKilled(ready[1], round % 2 == 1);
        }
        ::close(ready[1]);
        char started = 0;
        ASSERT_EQ(::read(ready[0], &started, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::vector<std::string> pending = pendingLines();
        if (!pending.empty() && !profile::endsWithLines(home / "quendal.LOG", pending)) {
            ++(pending.size() == 1 ? completedCalls : completedResets);
        }
        if (!temporaryFiles().empty()) {
            ++leftBehind;
        }

        core::Program& p = startShown();
        const std::int64_t inTheLog = loggedSinceTheLastSummary();
        ASSERT_EQ(std::to_string(inTheLog), profile::readString(iniPath(), "Values", "Total", "0"));
        ASSERT_EQ(p.meter().totalAmount, inTheLog);
        ASSERT_EQ(temporaryFiles(), std::vector<std::string>{});
        ASSERT_TRUE(dialogs.shown().empty());
        resetProgram();
    }
    // The kills came during the calls' ends and the resets: between their two writes and inside them.
    EXPECT_GT(completedCalls, 0);
    EXPECT_GT(completedResets, 0);
    EXPECT_GT(leftBehind, 0);
}

} // namespace
} // namespace quendal::testing
