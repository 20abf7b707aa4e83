// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// quendal --report's logic: the period, the sums per month and destination,
// the CSV's fields and the lines told for the skipped ones. The whole command on a log fixture is the
// golden test in tests/e2e/report_e2e_test.cpp.

#include "core/log_report.h"

#include <gtest/gtest.h>

namespace quendal::core {
namespace {

using store::LoggedCall;

LoggedCall call(CalendarDate date, int seconds, std::string destination, std::int64_t amount,
                std::string currency = "DM") {
    LoggedCall c;
    c.date = date;
    c.hour = 14;
    c.minute = 3;
    c.durationSeconds = seconds;
    c.destination = std::move(destination);
    c.amount = amount;
    c.currency = std::move(currency);
    return c;
}

TEST(LogReport, PeriodIncludesBothDays) {
    const std::vector<LoggedCall> calls = {call({2026, 11, 30}, 1, "a", 1), call({2026, 12, 1}, 1, "b", 1),
                                           call({2026, 12, 31}, 1, "c", 1), call({2027, 1, 1}, 1, "d", 1)};
    const auto names = [](const std::vector<LoggedCall>& within) {
        std::string text;
        for (const LoggedCall& c : within) {
            text += c.destination;
        }
        return text;
    };
    EXPECT_EQ(names(callsWithin(calls, {CalendarDate{2026, 12, 1}, CalendarDate{2026, 12, 31}})), "bc");
    EXPECT_EQ(names(callsWithin(calls, {CalendarDate{2026, 12, 31}, std::nullopt})), "cd");
    EXPECT_EQ(names(callsWithin(calls, {std::nullopt, CalendarDate{2026, 11, 30}})), "a");
    EXPECT_EQ(names(callsWithin(calls, {})), "abcd");
}

// Months oldest first; within a month the destinations by amount, the same amount by name; a destination
// called in two currencies is summed apart in each, and so is the month.
TEST(LogReport, SumsPerMonthAndDestination) {
    const std::vector<LoggedCall> calls = {
        call({2002, 1, 2}, 600, "Mailbox", 500, "EUR"), call({2001, 12, 30}, 60, "Nah", 23),
        call({2001, 12, 31}, 7200, "Mailbox", 1380),    call({2002, 1, 3}, 30, "Mailbox", 46),
        call({2001, 12, 1}, 60, "Bäcker", 23),          call({2002, 1, 4}, 5, "", 12, "EUR"),
    };
    EXPECT_EQ(reportText(calls, "/home/u/quendal.LOG", {CalendarDate{2001, 12, 1}, std::nullopt}),
              "Verbindungen aus /home/u/quendal.LOG\n"
              "Zeitraum: ab 01.12.01\n"
              "\n"
              "Monat und Ziel  Verbindungen    Dauer                 Kosten\n"
              "Dezember 2001              3  2:02:00              DM  14,26\n"
              "  Mailbox                  1  2:00:00              DM  13,80\n"
              "  Bäcker                   1     1:00              DM   0,23\n"
              "  Nah                      1     1:00              DM   0,23\n"
              "\n"
              "Januar 2002                3    10:35  EUR  5,12 + DM   0,46\n"
              "  Mailbox                  1    10:00              EUR  5,00\n"
              "  Mailbox                  1     0:30              DM   0,46\n"
              "  (ohne Ziel)              1     0:05              EUR  0,12\n"
              "\n"
              "Gesamt                     6  2:12:35  EUR  5,12 + DM  14,72\n");
    EXPECT_EQ(reportText({}, "quendal.LOG", {}), "Verbindungen aus quendal.LOG\n\nKeine Verbindungen.\n");
}

// The report goes to a terminal: a control character of the log (an escape sequence in a destination or a
// currency, a tab) stands as one blank there, so the columns stay aligned and nothing drives the terminal.
TEST(LogReport, TextShowsControlCharactersOfTheLogAsBlanks) {
    const std::vector<LoggedCall> calls = {
        call({2026, 12, 19}, 60, "\x1B[2JNah\tzone\xC2\x9B", 12, "D\x1BM")};
    EXPECT_EQ(reportText(calls, "q\x1B.LOG", {}), "Verbindungen aus q .LOG\n"
                                                  "\n"
                                                  "Monat und Ziel   Verbindungen  Dauer    Kosten\n"
                                                  "Dezember 2026               1   1:00  D M 0,12\n"
                                                  "   [2JNah zone              1   1:00  D M 0,12\n"
                                                  "\n"
                                                  "Gesamt                      1   1:00  D M 0,12\n");
}

TEST(LogReport, CsvQuotesOnlyWhereNeeded) {
    const std::vector<LoggedCall> calls = {call({1996, 12, 19}, 323, "Mailbox", 138),
                                           call({2026, 1, 2}, 0, "Büro; \"Nord\"", -5, "EUR")};
    EXPECT_EQ(reportCsv(calls), "Datum;Beginn;Dauer (s);Ziel;Betrag;Währung\r\n"
                                "19.12.1996;14:03;323;Mailbox;1,38;DM\r\n"
                                "02.01.2026;14:03;0;\"Büro; \"\"Nord\"\"\";-0,05;EUR\r\n");
}

// The CSV is for a spreadsheet: a destination or currency that would be a formula there ("=", "+", "-",
// "@", and a tab or carriage return before one) or a number (a phone number "0301234567" would lose its
// leading zero) is marked as text by a leading apostrophe; the amount stays a number, also a negative one.
TEST(LogReport, CsvMarksCellsASpreadsheetWouldEvaluateAsText) {
    struct Case {
        std::string destination;
        std::string field;
    };
    const Case cases[] = {
        {"+49 30 1234567", "'+49 30 1234567"},
        {"=HYPERLINK(\"http://x\";\"y\")", "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\""},
        {"-2+3", "'-2+3"},
        {"@SUMME(A1)", "'@SUMME(A1)"},
        {"\t=1+1", "'\t=1+1"},
        {"\r=1+1", "\"'\r=1+1\""},
        {"0301234567", "'0301234567"},
        {"1.234", "'1.234"},
        {"Mailbox", "Mailbox"},
        {"Zone A=B", "Zone A=B"},
        {"'Zitat'", "'Zitat'"},
        {"  0301234567", "'  0301234567"}, // a spreadsheet passes over the blanks
        {"", ""},
        {std::string(100, 'x'), std::string(100, 'x')},
        {"0" + std::string(99, 'x'), "'0" + std::string(99, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination);
        EXPECT_EQ(reportCsv({call({2026, 12, 19}, 60, c.destination, -5)}),
                  "Datum;Beginn;Dauer (s);Ziel;Betrag;Währung\r\n19.12.2026;14:03;60;" + c.field +
                      ";-0,05;DM\r\n");
    }
    EXPECT_EQ(reportCsv({call({2026, 12, 19}, 60, "Mailbox", 138, "=1+1")}),
              "Datum;Beginn;Dauer (s);Ziel;Betrag;Währung\r\n19.12.2026;14:03;60;Mailbox;1,38;'=1+1\r\n");
}

// The separator, a quote or a line break gets the field its quotes wherever it stands in a destination or a
// currency of any length: the texts are looked at in words, which a text shorter than a word, or its last
// bytes, would slip through. (A carriage return that begins it also gets the apostrophe.)
TEST(LogReport, CsvQuotesATextWhereverItsQuoteCharacterStands) {
    for (const char quoted : {';', '"', '\r', '\n'}) {
        for (std::size_t length = 1; length <= 20; ++length) {
            for (std::size_t at = 0; at < length; ++at) {
                std::string text(length, 'x');
                text[at] = quoted;
                const std::string mark = quoted == '\r' && at == 0 ? "'" : "";
                const std::string field =
                    "\"" + mark + (quoted == '"' ? text.substr(0, at) + "\"\"" + text.substr(at + 1) : text) +
                    "\"";
                SCOPED_TRACE(testing::Message() << "length " << length << ", at " << at);
                EXPECT_EQ(reportCsv({call({2026, 12, 19}, 60, text, 5, "EUR")}),
                          std::string(csvHeader()) + "19.12.2026;14:03;60;" + field + ";0,05;EUR\r\n");
                EXPECT_EQ(reportCsv({call({2026, 12, 19}, 60, "Nah", 5, text)}),
                          std::string(csvHeader()) + "19.12.2026;14:03;60;Nah;0,05;" + field + "\r\n");
            }
        }
    }
}

TEST(LogReport, SkippedLinesAreNamedUpToTenThenCounted) {
    const auto skipped = [](std::initializer_list<std::size_t> lines) {
        store::SkippedLines read;
        for (const std::size_t line : lines) {
            read.add(line);
        }
        return read;
    };
    EXPECT_TRUE(skippedLinesReport(skipped({}), "q.LOG").empty());
    EXPECT_EQ(skippedLinesReport(skipped({7}), "q.LOG"),
              (std::vector<std::string>{"q.LOG, Zeile 7: kein lesbarer Eintrag, übersprungen.",
                                        "1 Zeile der Logdatei übersprungen."}));
    const std::vector<std::string> many =
        skippedLinesReport(skipped({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), "q.LOG");
    ASSERT_EQ(many.size(), 12u);
    EXPECT_EQ(many[9], "q.LOG, Zeile 10: kein lesbarer Eintrag, übersprungen.");
    EXPECT_EQ(many[10], "… und 2 weitere.");
    EXPECT_EQ(many[11], "12 Zeilen der Logdatei übersprungen.");
}

} // namespace
} // namespace quendal::core
