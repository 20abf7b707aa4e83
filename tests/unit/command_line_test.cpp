// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/command_line.h"

#include <gtest/gtest.h>
#include <tuple>

namespace quendal::platform {
namespace {

// An option with a value takes it as the next argument or after an equals sign. Flags that are not
// given stay false, and accepted arguments leave error empty.
TEST(CommandLine, ReadsEveryOption) {
    const CommandLine line = parseCommandLine({"--simulate", "--home", "/tmp/q", "--version"});
    EXPECT_TRUE(line.simulate);
    EXPECT_TRUE(line.version);
    EXPECT_FALSE(line.help);
    // Ends the test when home is empty, because the next expectation dereferences it.
    ASSERT_TRUE(line.home.has_value());
    EXPECT_EQ(*line.home, "/tmp/q");
    EXPECT_TRUE(line.error.empty());
    EXPECT_EQ(*parseCommandLine({"--home=/x"}).home, "/x");
}

// The option has three states: true, false and no value. An empty optional equals neither true nor
// false, so the expectation for off also fails if the option was not read at all.
TEST(CommandLine, AutostartTakesOnOrOff) {
    EXPECT_EQ(parseCommandLine({"--autostart", "on"}).autostart, true);
    EXPECT_EQ(parseCommandLine({"--autostart=off"}).autostart, false);
    EXPECT_FALSE(parseCommandLine({"--simulate"}).autostart.has_value());
}

TEST(CommandLine, HelpAndVersionHaveShortForms) {
    // Each element spells out its vector type so that all have the same tuple type, which a loop
    // over a braced list needs. In the last one /tmp/q goes to --home, and -V after it is still
    // read as an option.
    for (const auto& [arguments, help, version] :
         {std::tuple{std::vector<std::string>{"-h"}, true, false},
          std::tuple{std::vector<std::string>{"--help"}, true, false},
          std::tuple{std::vector<std::string>{"-V"}, false, true},
          std::tuple{std::vector<std::string>{"--home", "/tmp/q", "-V"}, false, true}}) {
        SCOPED_TRACE(arguments.back());
        const CommandLine line = parseCommandLine(arguments);
        EXPECT_EQ(line.help, help);
        EXPECT_EQ(line.version, version);
        EXPECT_TRUE(line.error.empty()) << line.error;
    }
    const std::string usage = usageText();
    // The leading line break pins the entry to the start of a line, and the blanks fix the column
    // of the descriptions. The search for -V stops before the line's end, so more text may follow
    // there.
    EXPECT_NE(usage.find("\n  -h, --help          diese Hilfe\n"), std::string::npos) << usage;
    EXPECT_NE(usage.find("\n  -V, --version       die Programmversion"), std::string::npos) << usage;
}

// Each message is one line that names the argument as it was given.
TEST(CommandLine, RejectsUnknownAndIncompleteOptions) {
    // Names match whole and with their case: --simulat is no abbreviation, -v is not -V, and -hV
    // is not split into two short forms. A bare -- is an unknown option too, not an end mark. The
    // line break and the tab each become a question mark, which keeps the message on one line. A
    // known flag given a value is named without it, an unknown option with it: --simulate, but
    // --bogus=1. An empty argument is told as an unexpected one, not skipped.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "Unbekannte Option „--bogus“."},
        {{"--simulat"}, "Unbekannte Option „--simulat“."},
        {{"--homes"}, "Unbekannte Option „--homes“."},
        {{"-v"}, "Unbekannte Option „-v“."},
        {{"-hV"}, "Unbekannte Option „-hV“."},
        {{"--simulate", "--"}, "Unbekannte Option „--“."},
        {{"--bo\ngus\t"}, "Unbekannte Option „--bo?gus?“."},
        {{"--simulate=1"}, "Die Option --simulate nimmt keinen Wert."},
        {{"--help=all"}, "Die Option --help nimmt keinen Wert."},
        {{"--bogus=1"}, "Unbekannte Option „--bogus=1“."},
        {{"COM2"}, "Unerwartetes Argument „COM2“."},
        {{"--home", "/tmp/q", "/tmp/r"}, "Unerwartetes Argument „/tmp/r“."},
        {{""}, "Unerwartetes Argument „“."},
    };
    for (const auto& [arguments, error] : cases) {
        SCOPED_TRACE(arguments.back());
        EXPECT_EQ(parseCommandLine(arguments).error, error);
    }
    // A missing value has a message of its own, which tells what the option wants; a wrong one for
    // --autostart is repeated at the end.
    EXPECT_EQ(parseCommandLine({"--home"}).error, "Die Option --home verlangt ein Verzeichnis.");
    EXPECT_EQ(parseCommandLine({"--autostart"}).error, "Die Option --autostart verlangt on oder off.");
    EXPECT_EQ(parseCommandLine({"--autostart", "ja"}).error,
              "Die Option --autostart verlangt on oder off, nicht ja.");
    // The values are matched with their case, so ON is refused although on is accepted.
    EXPECT_EQ(parseCommandLine({"--autostart=ON"}).error,
              "Die Option --autostart verlangt on oder off, nicht ON.");
    EXPECT_FALSE(parseCommandLine({}).home.has_value());
}

TEST(CommandLine, StatusAndReportWithTheirOptions) {
    const CommandLine status = parseCommandLine({"--status", "--json", "--home", "/tmp/q"});
    EXPECT_TRUE(status.status);
    EXPECT_TRUE(status.json);
    EXPECT_FALSE(status.report);
    EXPECT_TRUE(status.error.empty());

    const CommandLine report = parseCommandLine({"--report", "--from", "01.11.26", "--to=31.12.26", "--csv"});
    EXPECT_TRUE(report.report);
    // Dates stay the text that was given, so a date in a wrong format is not caught by these
    // comparisons.
    EXPECT_EQ(report.from, "01.11.26");
    EXPECT_EQ(report.to, "31.12.26");
    EXPECT_TRUE(report.csv);
    EXPECT_TRUE(report.error.empty());
    // Without --from the field holds no value, which tells a report without a start date from one
    // with it.
    EXPECT_FALSE(parseCommandLine({"--report"}).from.has_value());

    const CommandLine page = parseCommandLine({"--report", "--html", "--from=01.11.26"});
    EXPECT_TRUE(page.html);
    // --html and --show are separate flags, and neither sets the other.
    EXPECT_FALSE(page.show);
    EXPECT_TRUE(page.error.empty());
    const CommandLine shown = parseCommandLine({"--report", "--show"});
    EXPECT_TRUE(shown.show);
    EXPECT_FALSE(shown.html);
    EXPECT_TRUE(shown.error.empty());
    const CommandLine tariff = parseCommandLine({"--tariff", "--date=24.12.26", "--csv"});
    EXPECT_TRUE(tariff.tariff);
    EXPECT_EQ(tariff.date, "24.12.26");
    EXPECT_TRUE(tariff.csv);
    EXPECT_TRUE(tariff.error.empty());
    // The text comes back without added zeros or a century.
    EXPECT_EQ(parseCommandLine({"--tariff", "--date", "1.7.96"}).date, "1.7.96");

    const CommandLine follow = parseCommandLine({"--status", "--follow", "--json"});
    EXPECT_TRUE(follow.status && follow.follow && follow.json);
    EXPECT_TRUE(follow.error.empty());
    const CommandLine headless =
        parseCommandLine({"--headless", "--simulate", "--quiet", "--home", "/tmp/q"});
    EXPECT_TRUE(headless.headless && headless.simulate && headless.quiet);
    EXPECT_TRUE(headless.error.empty());
}

TEST(CommandLine, RejectsOptionsThatDoNotGoTogether) {
    // The two options in a message have a fixed order, not the order given: --tariff --status is
    // told as --status und --tariff, and --show --csv as --csv und --show. Giving --autostart is
    // what clashes, not its value: off is refused beside --status as on is beside --report. --csv
    // belongs to two modes, so its message names both. An option outside its mode is told the same
    // way whether another mode or none was given, as --json shows.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--status", "--report"}, "Die Optionen --status und --report schließen einander aus."},
        {{"--report", "--autostart", "on"}, "Die Optionen --report und --autostart schließen einander aus."},
        {{"--status", "--autostart=off"}, "Die Optionen --status und --autostart schließen einander aus."},
        {{"--json"}, "Die Option --json gilt nur mit --status."},
        {{"--report", "--json"}, "Die Option --json gilt nur mit --status."},
        {{"--status", "--csv"}, "Die Option --csv gilt nur mit --report oder --tariff."},
        {{"--report", "--tariff"}, "Die Optionen --report und --tariff schließen einander aus."},
        {{"--tariff", "--status"}, "Die Optionen --status und --tariff schließen einander aus."},
        {{"--tariff", "--autostart", "on"}, "Die Optionen --tariff und --autostart schließen einander aus."},
        {{"--date", "24.12.26"}, "Die Option --date gilt nur mit --tariff."},
        {{"--report", "--date", "24.12.26"}, "Die Option --date gilt nur mit --tariff."},
        {{"--tariff", "--from", "24.12.26"}, "Die Option --from gilt nur mit --report."},
        {{"--tariff", "--date"}, "Die Option --date verlangt ein Datum."},
        {{"--from", "01.12.26"}, "Die Option --from gilt nur mit --report."},
        {{"--to=01.12.26"}, "Die Option --to gilt nur mit --report."},
        {{"--report", "--from"}, "Die Option --from verlangt ein Datum."},
        {{"--html"}, "Die Option --html gilt nur mit --report."},
        {{"--status", "--show"}, "Die Option --show gilt nur mit --report."},
        {{"--report", "--csv", "--html"}, "Die Optionen --csv und --html schließen einander aus."},
        {{"--report", "--show", "--csv"}, "Die Optionen --csv und --show schließen einander aus."},
        {{"--report", "--html", "--show"}, "Die Optionen --html und --show schließen einander aus."},
        {{"--follow"}, "Die Option --follow gilt nur mit --status."},
        {{"--report", "--follow"}, "Die Option --follow gilt nur mit --status."},
        {{"--quiet"}, "Die Option --quiet gilt nur mit --headless."},
        {{"--status", "--headless"}, "Die Optionen --status und --headless schließen einander aus."},
        {{"--headless", "--autostart", "on"},
         "Die Optionen --headless und --autostart schließen einander aus."},
        {{"--headless", "--json"}, "Die Option --json gilt nur mit --status."},
    };
    for (const auto& [arguments, error] : cases) {
        // front() needs at least one argument, which each case has.
        SCOPED_TRACE(arguments.front());
        EXPECT_EQ(parseCommandLine(arguments).error, error);
    }
}

TEST(CommandLine, UsageNamesEveryWayOfRunning) {
    const std::string usage = usageText();
    // Adjacent literals join into one string, so the help breaks only at the written line breaks:
    // the --report way spans two literals but is one line. The comparison is exact up to the
    // --tariff line, blanks included, and leaves the text after it to the searches below.
    EXPECT_TRUE(usage.starts_with("Aufruf: quendal [--home VERZEICHNIS] [--simulate] [--autostart on|off] "
                                  "[--help] [--version]\n"
                                  "       quendal [--home VERZEICHNIS] [--simulate] --headless [--quiet]\n"
                                  "       quendal [--home VERZEICHNIS] --status [--follow] [--json]\n"
                                  "       quendal [--home VERZEICHNIS] --report [--from DATUM] [--to DATUM] "
                                  "[--csv | --html | --show]\n"
                                  "       quendal [--home VERZEICHNIS] --tariff [--date DATUM] [--csv]\n"))
        << usage;
    // The report's own help says what the log cannot tell.
    EXPECT_NE(usage.find("nur den Teil unter 24 Stunden"), std::string::npos) << usage;
    // The dates that every locale reads.
    EXPECT_NE(usage.find("DATUM ist ein Datum\n                      nach ISO 8601 (2026-12-01)"),
              std::string::npos)
        << usage;
}

} // namespace
} // namespace quendal::platform
