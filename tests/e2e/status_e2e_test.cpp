// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// quendal --status against a real instance on the simulated modem with the fast test tariff (units of 3 s
// at 23 Pf in "Nah"): asked offline, during the selection and while charging, as a line and as JSON, and
// the figures checked against the meter's own (the units charged for the time online, and the totals the
// instance writes to its settings file when it ends). Without an instance the status is 3.

#include "program_faces.h"
#include "program_runner.h"
#include "support/wait_until.h"
#include "ui/display_format.h"

#include <algorithm>
#include <csignal>
#include <ctime>
#include <gtest/gtest.h>
#include <regex>
#include <thread>

#include <QJsonDocument>
#include <QJsonObject>

namespace quendal::testing {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kTimeout{10000};
constexpr int kUnitPrice = 23;
constexpr int kUnitSeconds = 3;

// Today's date as strftime writes it in `format`; "dd.mm.yy" as the first start writes "Since".
std::string today(const char* format = "%d.%m.%y") {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, format, &local);
    return text;
}

// Asks until the status line begins with `state`; the line without its line end.
std::string statusOnceIn(ProgramRunner& runner, std::string_view state) {
    std::string last;
    std::string line;
    const bool answered = waitUntil(
        [&] {
            const ProgramRunner::Finished status = runner.run({"--status"});
            last = status.standardOutput + status.standardError;
            if (status.status != 0 || !status.standardOutput.starts_with(state) ||
                !status.standardOutput.ends_with('\n')) {
                return false;
            }
            line = status.standardOutput.substr(0, status.standardOutput.size() - 1);
            return true;
        },
        kTimeout);
    if (!answered) {
        ADD_FAILURE() << "no status \"" << state << "\"; the last answer: " << last;
    }
    return line;
}

QJsonObject statusJson(ProgramRunner& runner) {
    const ProgramRunner::Finished status = runner.run({"--status", "--json"});
    EXPECT_EQ(status.status, 0) << status.standardError;
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(status.standardOutput), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << status.standardOutput;
    EXPECT_EQ(status.standardOutput.find('\n'), status.standardOutput.size() - 1) << "one line";
    return document.object();
}

void expectNoInstance(ProgramRunner& runner) {
    for (const bool json : {false, true}) {
        SCOPED_TRACE(json ? "--json" : "line");
        const ProgramRunner::Finished status = runner.run(
            json ? std::vector<std::string>{"--status", "--json"} : std::vector<std::string>{"--status"});
        EXPECT_EQ(status.status, 3);
        EXPECT_EQ(status.standardOutput, "");
        EXPECT_EQ(status.standardError, "quendal: Quendal läuft nicht\n");
    }
}

class StatusEndToEnd : public ::testing::TestWithParam<Face> {};
QUENDAL_RUN_WITH_EACH_FACE(StatusEndToEnd);

TEST_P(StatusEndToEnd, EachStateOfACallAsTheMeterHasIt) {
    ProgramRunner runner;
    runner.useFace(GetParam());
    runner.installTariff("short_units");
    writeFile(runner.home() / "quendal.INI", "[Options]\r\nCOM-Port=2\r\nCD-AutoDetect=1\r\nCD-Delay=0\r\n"
                                             "WaitForTime=30\r\nInterval=50\r\nFestivalsDetect=0\r\n");
    runner.setModem("open=1");
    expectNoInstance(runner);

    const pid_t pid = runner.start({"--simulate"});
    ASSERT_TRUE(runner.waitUntilServing(kTimeout));
    EXPECT_EQ(statusOnceIn(runner, "Offline"), "Offline  Gesamt DM   0,00 seit " + today());
    QJsonObject offline = statusJson(runner);
    EXPECT_EQ(offline["state"].toString(), "offline");
    EXPECT_EQ(offline["total"].toInteger(), 0);
    EXPECT_EQ(offline["currency"].toString(), "DM");
    EXPECT_EQ(offline["tariff_area"].toString(), "Nah");
    EXPECT_EQ(offline["unit_seconds"].toDouble(), kUnitSeconds);
    EXPECT_EQ(offline["since"].toString().toStdString(), today("%Y-%m-%d"));
    EXPECT_EQ(offline["since_text"].toString().toStdString(), today());

    // The call comes up: the selection of 3 s, then the charging.
    runner.setModem("msr=B0 mcr=03 lsr=60 open=1");
    // The whole seconds left, counted from the time left rounded to the millisecond, plus one, as the OK
    // button counts: asked within half a millisecond of the detection (the meter without windows answers
    // that fast) the whole 3 s are left, and that reads 4.
    const std::string selecting = statusOnceIn(runner, "Auswahl");
    EXPECT_TRUE(std::regex_match(selecting, std::regex("Auswahl  noch [1-4] Sek\\."))) << selecting;
    const QJsonObject selection = statusJson(runner);
    if (selection["state"].toString() == "selection") { // unless the selection ended in between
        EXPECT_GE(selection["selection_seconds"].toInteger(), 1);
        EXPECT_LE(selection["selection_seconds"].toInteger(), 3);
        EXPECT_EQ(selection["amount"].toInteger(), 0);
    }
    const std::string online = statusOnceIn(runner, "Online");
    EXPECT_TRUE(
        std::regex_match(online, std::regex("Online 00:00:0[0-9]  DM   0,[0-9]{2}  nächste Einheit in "
                                            "00:0[0-4]  Nah")))
        << online;
    std::this_thread::sleep_for(milliseconds(3500)); // another unit or two
    const QJsonObject charging = statusJson(runner);
    EXPECT_EQ(charging["state"].toString(), "online");
    const auto amount = static_cast<std::int32_t>(charging["amount"].toInteger());
    const std::int64_t seconds = charging["online_seconds"].toInteger();
    EXPECT_EQ(amount % kUnitPrice, 0) << amount;
    // A unit begins every 3 s from the start of the call; the one that is due may wait for the next tick.
    const std::int64_t units = amount / kUnitPrice;
    EXPECT_GE(units, seconds / kUnitSeconds) << seconds;
    EXPECT_LE(units, seconds / kUnitSeconds + 1) << seconds;
    EXPECT_GE(seconds, 4);
    EXPECT_EQ(charging["amount_text"].toString().toStdString(), ui::formatAmount(amount));
    EXPECT_EQ(charging["total"].toInteger(), amount) << "the first call";
    EXPECT_GE(charging["next_unit_seconds"].toInteger(), 0);
    EXPECT_LE(charging["next_unit_seconds"].toInteger(), kUnitSeconds + 1);
    EXPECT_EQ(charging["tariff_area"].toString(), "Nah");

    // DCD drops: the call ends, and its amount is in the total.
    runner.setModem("msr=30 mcr=03 lsr=60 open=1");
    const std::string after = statusOnceIn(runner, "Offline");
    const QJsonObject ended = statusJson(runner);
    const auto total = static_cast<std::int32_t>(ended["total"].toInteger());
    EXPECT_GE(total, amount);
    EXPECT_EQ(after, "Offline  Gesamt DM   " + ui::formatAmount(total) + " seit " + today());

    ::kill(pid, SIGTERM);
    ASSERT_EQ(runner.waitForExit(pid, kTimeout), 0);
    const std::string ini = readFile(runner.home() / "quendal.INI");
    EXPECT_EQ(iniValue(ini, "Total"), std::to_string(total)) << ini;
    EXPECT_EQ(iniValue(ini, "Current"), std::to_string(total)) << ini;
    expectNoInstance(runner);
}

// A panel's stream: --status --follow stays connected through a whole call, prints a line (or a JSON
// object) only when what it shows changes, not more than once a second, and ends with status 0 when the
// instance ends.
TEST_P(StatusEndToEnd, FollowPrintsEachChangeUntilTheInstanceEnds) {
    ProgramRunner runner;
    runner.useFace(GetParam());
    runner.installTariff("short_units");
    writeFile(runner.home() / "quendal.INI", "[Options]\r\nCOM-Port=2\r\nCD-AutoDetect=1\r\nCD-Delay=0\r\n"
                                             "WaitForTime=10\r\nInterval=50\r\nFestivalsDetect=0\r\n");
    runner.setModem("open=1");
    const ProgramRunner::Finished none = runner.run({"--status", "--follow"});
    EXPECT_EQ(none.status, 3);
    EXPECT_EQ(none.standardError, "quendal: Quendal läuft nicht\n");

    const pid_t pid = runner.start({"--simulate"});
    ASSERT_TRUE(runner.waitUntilServing(kTimeout));
    statusOnceIn(runner, "Offline");
    const std::filesystem::path lineFile = runner.home() / "follow.txt";
    const std::filesystem::path jsonFile = runner.home() / "follow.json";
    const auto began = std::chrono::steady_clock::now();
    const pid_t lines = runner.startWithOutput({"--status", "--follow"}, lineFile);
    const pid_t objects = runner.startWithOutput({"--status", "--follow", "--json"}, jsonFile);
    EXPECT_TRUE(
        waitUntil([&] { return readFile(lineFile).starts_with("Offline  Gesamt DM   0,00"); }, kTimeout))
        << readFile(lineFile);
    EXPECT_TRUE(waitUntil([&] { return readFile(jsonFile).starts_with(R"({"state":"offline")"); }, kTimeout))
        << readFile(jsonFile);

    runner.setModem("msr=B0 mcr=03 lsr=60 open=1");
    EXPECT_TRUE(waitUntil([&] { return readFile(lineFile).find("\nOnline 00:00:02") != std::string::npos; },
                          kTimeout))
        << readFile(lineFile);
    runner.setModem("msr=30 mcr=03 lsr=60 open=1");
    EXPECT_TRUE(waitUntil(
        [&] {
            const std::vector<std::string> seen = linesOf(readFile(lineFile));
            return seen.size() > 2 && seen.back().starts_with("Offline") &&
                   !seen.back().ends_with(" 0,00 seit " + today());
        },
        kTimeout))
        << readFile(lineFile);
    ::kill(pid, SIGTERM);
    ASSERT_EQ(runner.waitForExit(pid, kTimeout), 0);
    EXPECT_EQ(runner.waitForExit(lines, kTimeout), 0);
    EXPECT_EQ(runner.waitForExit(objects, kTimeout), 0);
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began);

    const std::vector<std::string> seen = linesOf(readFile(lineFile));
    ASSERT_FALSE(seen.empty());
    // The call's states in their order: offline, the selection (when a second saw it), online, offline.
    const auto firstOnline =
        std::find_if(seen.begin(), seen.end(), [](const std::string& l) { return l.starts_with("Online"); });
    ASSERT_NE(firstOnline, seen.end());
    EXPECT_TRUE(std::all_of(seen.begin(), firstOnline, [](const std::string& l) {
        return l.starts_with("Offline") || l.starts_with("Auswahl");
    }));
    EXPECT_TRUE(seen.back().starts_with("Offline")) << seen.back();
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_NE(seen[i], seen[i - 1]) << "a line only for a change, at " << i;
    }
    // At most one a second, and the first at once.
    EXPECT_LE(seen.size(), static_cast<std::size_t>(seconds.count()) + 2) << readFile(lineFile);

    const std::vector<std::string> json = linesOf(readFile(jsonFile));
    ASSERT_GE(json.size(), 3u) << readFile(jsonFile);
    std::vector<QString> states;
    for (const std::string& object : json) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(object), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << object;
        if (states.empty() || states.back() != document.object()["state"].toString()) {
            states.push_back(document.object()["state"].toString());
        }
    }
    EXPECT_EQ(states.front(), "offline");
    EXPECT_EQ(states.back(), "offline");
    EXPECT_NE(std::find(states.begin(), states.end(), "online"), states.end());
}

} // namespace
} // namespace quendal::testing
