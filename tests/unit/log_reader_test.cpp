// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the connection log back: which lines are calls, what a call's entry holds, and what becomes of
// the lines that are none.

#include "base/text.h"
#include "store/log_layout.h"
#include "store/log_reader.h"
#include "store/profile.h"
#include "support/temp_dir.h"
#include "ui/display_format.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

namespace quendal::store {
namespace {

using Kind = LogLineKind;
// The reader takes the settings as an argument, so a test chooses the clock and separators a log
// is read with. This one is const: a test that needs another time separator or a 12-hour clock
// changes a copy of it or builds its own settings.
const platform::RegionalSettings kGerman = platform::RegionalSettings::german();

// Sets well-formed lines beside lines that differ from them in one respect, so each rule has a
// case that breaks it alone. 1996 has a 29 February and 1997 has none, so "29.02.97" fails as a
// date; "24:03" and "00:65:23" fail by range, "1,3" and "1.38" by the shape of the amount. The
// section header matches in either case, while any other bracketed name is OtherSection.
TEST(LogReader, KindOfEachLine) {
    struct Case {
        std::string line;
        Kind kind;
    };
    const Case cases[] = {
        {"[Datum   Zeit  - Dauer    - Ziel der Verbindung  < Kosten]", Kind::Section},
        {"[datum   zeit  - dauer    - ziel der verbindung  < kosten]", Kind::Section},
        {"[Options]", Kind::OtherSection},
        {"19.12.96 14:03 - 00:05:23 - Mailbox              <=DM    1,38", Kind::Connection},
        {"=-----------------------------------------------------------=", Kind::Separator},
        {"=============================================================", Kind::Separator},
        {"Summe vom 01.11.96 bis 19.12.96 (115 Einheiten)  <=DM   13,80", Kind::Summary},
        {"", Kind::Empty},
        {"  \t\x1A", Kind::Empty},
        {"; notiert von Hand", Kind::Empty},
        {"garbage", Kind::Unreadable},
        {"=--- kaputt", Kind::Unreadable},
        {"32.12.96 14:03 - 00:05:23 - Mailbox              <=DM    1,38", Kind::Unreadable},
        {"29.02.97 14:03 - 00:05:23 - Mailbox              <=DM    1,38", Kind::Unreadable},
        {"19.12.96 24:03 - 00:05:23 - Mailbox              <=DM    1,38", Kind::Unreadable},
        {"19.12.96 14:03 - 00:65:23 - Mailbox              <=DM    1,38", Kind::Unreadable},
        {"19.12.96 14:03 - 00:05:23 - Mailbox              <=DM    1,3", Kind::Unreadable},
        {"19.12.96 14:03 - 00:05:23 - Mailbox              <=DM    1.38", Kind::Unreadable},
        {"19.12.96 14:03 - 00:05:23 - Mailbox              <=", Kind::Unreadable},
        {"19.12.96 14:03 - 00:05:23 - Mailbox               =DM    1,38", Kind::Unreadable},
        {"19.12.96 14:03 00:05:23 Mailbox                  <=DM    1,38", Kind::Unreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Only the kind is compared here; the fields a connection line gives are checked in the
        // next test.
        LoggedCall call;
        EXPECT_EQ(readLogLine(c.line, kGerman, call), c.kind);
    }
}

TEST(LogReader, ConnectionEntryGivesItsCall) {
    // Expected values are in the units LoggedCall holds: durations in seconds, so 00:05:23 is 5 *
    // 60 + 23 = 323, and amounts in hundredths, so "1,38" is 138.
    struct Case {
        std::string line;
        CalendarDate date;
        int hour;
        int minute;
        int seconds;
        std::string destination;
        // Whole hundredths with the sign kept even where the part before the comma is zero:
        // "-0,05" must give -5, which a sign taken from the number 0 would lose.
        std::int64_t amount;
        std::string currency;
    };
    // The two-digit years fix where the century turns: "79" is 2079 and "80" is 1980, so 80 to 99
    // belong to the 1900s and 00 to 79 to the 2000s. "A - B <C>" shows that neither a further " -
    // " nor an earlier "<" ends the destination; it runs to the "<" before the "=", less its
    // trailing blanks.
    const Case cases[] = {
        {"19.12.96 14:03 - 00:05:23 - Mailbox              <=DM    1,38",
         {1996, 12, 19},
         14,
         3,
         323,
         "Mailbox",
         138,
         "DM"},
        // A destination of more than 20 characters pushes the "<" to the right; one holding " - " and "<".
        {"01.02.26 09:00 - 23:59:59 - Müller Hamburg Fernzone B <=DM  123,45",
         {2026, 2, 1},
         9,
         0,
         86399,
         "Müller Hamburg Fernzone B",
         12345,
         "DM"},
        {"01.02.26 09:00 - 00:00:01 - A - B <C>            <=DM    0,12",
         {2026, 2, 1},
         9,
         0,
         1,
         "A - B <C>",
         12,
         "DM"},
        // No destination, a long currency, an amount that fills the field, a quoted value, a negative one.
        {"31.12.79 23:59 - 00:00:00 -                      <=Deutsch 1234,56",
         {2079, 12, 31},
         23,
         59,
         0,
         "",
         123456,
         "Deutsch"},
        {"01.01.80 00:00 - 01:00:00 - Nah                  <=\"DM    0,23\"",
         {1980, 1, 1},
         0,
         0,
         3600,
         "Nah",
         23,
         "DM"},
        {"01.01.00 00:00 - 00:00:10 - Nah                  <=   -0,05",
         {2000, 1, 1},
         0,
         0,
         10,
         "Nah",
         -5,
         ""},
        // Another time separator of the writer's settings.
        {"29.02.00 12.30 - 00.01.00 - Nah                  <=EUR   0,06",
         {2000, 2, 29},
         12,
         30,
         60,
         "Nah",
         6,
         "EUR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        LoggedCall call;
        platform::RegionalSettings regional = kGerman;
        // The text "12.30" occurs in one case alone, the one written with dots in its times. A new
        // case holding that text anywhere, in its date or destination too, would also be read with
        // the dot as separator.
        if (c.line.find("12.30") != std::string::npos) {
            regional.timeSeparator = '.';
        }
        // ASSERT rather than EXPECT, since the fields mean nothing unless the line was read as a
        // connection. A failure ends the whole test, so the cases after it are not run.
        ASSERT_EQ(readLogLine(c.line, regional, call), Kind::Connection);
        EXPECT_EQ(call.date, c.date);
        EXPECT_EQ(call.hour, c.hour);
        EXPECT_EQ(call.minute, c.minute);
        EXPECT_EQ(call.durationSeconds, c.seconds);
        EXPECT_EQ(call.destination, c.destination);
        EXPECT_EQ(call.amount, c.amount);
        EXPECT_EQ(call.currency, c.currency);
    }
}

// A log written with a 12-hour clock has its durations as times of day with a marker; one written with
// German settings still reads where the reader's settings are others.
TEST(LogReader, DurationInTheWritersTimeFormat) {
    // Only the clock and its markers differ from the German settings; the date, the ":" and the
    // decimal comma stay, so the durations are what is put to the test. The start time keeps its
    // 24-hour form, 14:03, in all three lines.
    platform::RegionalSettings english = kGerman;
    english.twelveHourClock = true;
    english.amMarker = "AM";
    english.pmMarker = "PM";
    // One object serves all three reads, so each must set the duration anew: the last expects 323
    // after the one before left 47123.
    LoggedCall call;
    ASSERT_EQ(readLogLine("19.12.96 14:03 - 12:05:23 AM - Mailbox           <=DM    1,38", english, call),
              Kind::Connection);
    // 12 AM is hour 0 on a 12-hour clock, so "12:05:23 AM" is 5 minutes and 23 seconds, not more
    // than 12 hours.
    EXPECT_EQ(call.durationSeconds, 323);
    ASSERT_EQ(readLogLine("19.12.96 14:03 - 01:05:23 PM - Mailbox           <=DM    1,38", english, call),
              Kind::Connection);
    // 1 PM is hour 13, which gives 13 * 3600 + 323 = 47123 seconds.
    EXPECT_EQ(call.durationSeconds, 13 * 3600 + 323);
    // No marker here, and hour 00, which a 12-hour clock does not have: the reader must fall back
    // to the 24-hour form instead of insisting on its own settings.
    ASSERT_EQ(readLogLine("19.12.96 14:03 - 00:05:23 - Mailbox              <=DM    1,38", english, call),
              Kind::Connection);
    EXPECT_EQ(call.durationSeconds, 323);
}

TEST(LogReader, FileGivesItsCallsAndTheNumbersOfTheLinesItSkips) {
    const testing::TempDir dir;
    const std::filesystem::path log = dir / "quendal.LOG";
    testing::writeFile(log, "\xEF\xBB\xBF"
                            "stray line before the section\r\n"                                   // 1
                            "[Datum   Zeit  - Dauer    - Ziel der Verbindung  < Kosten]\r\n"      // 2
                            "19.12.96 14:03 - 00:05:23 - M\xFCller              <=DM    1,38\n"   // 3
                            "=-----------------------------------------------------------=\r"     // 4
                            "Summe vom 01.11.96 bis 19.12.96 (115 Einheiten)  <=DM   13,80\r\n"   // 5
                            "=============================================================\r\n"   // 6
                            "\r\n"                                                                // 7
                            "nonsense\r\n"                                                        // 8
                            "[Fremd]\r\n"                                                         // 9
                            "20.12.96 10:00 - 00:01:00 - Nah                  <=DM    0,12\r\n"   // 10
                            "[Datum   Zeit  - Dauer    - Ziel der Verbindung  < Kosten]\r\n"      // 11
                            "20.12.96 10:00 - 00:01:00 - Nah                  <=DM    0,12\x1A"); // 12
    const ConnectionLog read = readConnectionLog(log, kGerman);
    ASSERT_EQ(read.state, ConnectionLog::State::Read);
    ASSERT_EQ(read.calls.size(), 2u);
    EXPECT_EQ(read.calls[0].destination, "Müller") << "a line that is not UTF-8 is Windows-1252";
    EXPECT_EQ(read.calls[0].line, 3u);
    EXPECT_EQ(read.calls[1].line, 12u);
    EXPECT_EQ(read.skipped.first, (std::vector<std::size_t>{1, 8, 9, 10}));
    EXPECT_EQ(read.skipped.count, 4u);
}

TEST(LogReader, MissingAndUnreadableFiles) {
    const testing::TempDir dir;
    EXPECT_EQ(readConnectionLog(dir / "quendal.LOG", kGerman).state, ConnectionLog::State::Missing);
    // A directory exists but has no content to read, so it must be told apart from a log that is
    // not there yet.
    EXPECT_EQ(readConnectionLog(dir.path(), kGerman).state, ConnectionLog::State::Unreadable);
    // Opening a FIFO for reading normally waits until something opens it for writing, and nothing
    // does here. A reader that simply opened the path would hang the test instead of failing it.
    const std::filesystem::path fifo = dir / "fifo.LOG";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(readConnectionLog(fifo, kGerman).state, ConnectionLog::State::Unreadable)
        << "and did not block";
    // An empty file is a log without calls, not a failure: the state is Read, so a caller has to
    // look at the state to tell it from a missing log. The lambda writes the file first and then
    // reads it, so that the result can be const.
    const ConnectionLog empty = [&] {
        testing::writeFile(dir / "empty.LOG", "");
        return readConnectionLog(dir / "empty.LOG", kGerman);
    }();
    EXPECT_EQ(empty.state, ConnectionLog::State::Read);
    EXPECT_TRUE(empty.calls.empty());
}

// The reader takes a line laid as the writer lays it in one pass, and any other through readLogLine: both
// give every line the same kind and call.
TEST(LogReader, FileReaderGivesTheCallsOfReadLogLine) {
    // No expected kinds are given: readLogLine decides for each line, and the file reader has to
    // agree. Exactly one line, the summary, is neither a call nor a skip, and the count at the end
    // relies on it; another summary, separator or empty line would change that count, and a
    // section header would change what follows it. "\032" is octal because a hex escape would take
    // the digit 1 after it as its own.
    const std::vector<std::string> lines = {
        "19.12.96 14:03 - 00:05:23 - Mailbox              <=DM    1,38",
        "19.12.96 14:03 - 00:05:23 - Mailbox              <=DM    1,38  \x1A",
        "19.12.96 14:03 - 00:05:23 - Mailbox              <\t=\tDM\t1,38",
        "19.12.96 14:03 - 00:05:23 -  \tMailbox\x1A   <= DM   -12345,67",
        "19.12.96 14:03 - 00:05:23 - <=DM 1,38",
        "19.12.96 14:03 - 00:05:23 -<=DM 1,38",
        "19.12.96 14:03 - 00:05:23 - x<=1,38",
        "19.12.96 14:03 - 00:05:23 - x <=\"DM 1,38\"",
        "19.12.96 14:03 - 00:05:23 - x <= \"DM 1,38\"",
        "19.12.96 14:03 - 00:05:23 - x <='DM 1,38'",
        "19.12.96 14:03 - 00:05:23 - x <=DM 1,38\"",
        "19.12.96 14:03 - 00.05.23 - x <=DM 1,38",
        "19.12.96 14.03 - 00:05:23 - x <=DM 1,38",
        "19.12.96 14=03 - 00:05:23 - x <=DM 1,38",
        "19.12.96 14:03 - 00=05=23 - x <=DM 1,38",
        "19.12.96 14:03 - 00:05:23 - Mailbox                          <=DM 1,38",
        "19.12.96 14:03 - 00:05:23 -                                  <=DM 1,38",
        "19.12.96 14:03 - 00:05:23 - Mailbox \t                     \t <=DM 1,38",
        "19.12.96 14:03 - 24:05:23 - x <=DM 1,38",
        "19.12.96 14:03 - 00:60:23 - x <=DM 1,38",
        "19.12.96 14:03 - 0:05:23 - x <=DM 1,38",
        "19.12.96 24:03 - 00:05:23 - x <=DM 1,38",
        "30.02.96 14:03 - 00:05:23 - x <=DM 1,38",
        "19.12.96 14:03 - 00:05:23 - x = y <=DM 1,38",
        "19.12.96 14:03 - 00:05:23 - x - y <=DM 1,38",
        "19.12.96 14:03 - 00:05:23 - M\xC3\xBCller <=DM 1,38",
        "19.12.96 14:03 - 00:05:23 - M\xFCller <=DM 1,38",
        "19.12.96 14:03 - 00:05:23 - x <=D\xA4 1,38",
        "19.12.96 14:03 - 00:05:23 - x <=DM 1,3",
        "19.12.96 14:03 - 00:05:23 - x <",
        "19.12.96 14:03 - 00:05:23 - x  ",
        " 19.12.96 14:03 - 00:05:23 - x <=DM 1,38",
        // Windows-1252: the destination and the currency decoded, a no-break space no blank.
        "19.12.96 14:03 - 00:05:23 - M\xFCller Hamburg   \xA0   <=DM    1,38",
        "19.12.96 14:03 - 00:05:23 - \xA0x\x80 \t<=\x80  \x85 1,38",
        "19.12.96 14:03 - 00:05:23 - M\xFCller <=DM 1,3\xFC",
        // Days after the 28th, and days and months out of range.
        "29.02.96 14:03 - 00:05:23 - x <=DM 1,38",
        "29.02.97 14:03 - 00:05:23 - x <=DM 1,38",
        "31.04.96 14:03 - 00:05:23 - x <=DM 1,38",
        "31.12.79 14:03 - 00:05:23 - x <=DM 1,38",
        "00.12.96 14:03 - 00:05:23 - x <=DM 1,38",
        "19.00.96 14:03 - 00:05:23 - x <=DM 1,38",
        "19.13.96 14:03 - 00:05:23 - x <=DM 1,38",
        "1a.12.96 14:03 - 00:05:23 - x <=DM 1,38",
        "19.12.96 14:03 - 00:05:2/ - x <=DM 1,38",
        // The amount after the last blank or tab, with at most 15 digits before its comma.
        "19.12.96 14:03 - 00:05:23 - x <=DM 123456789012345,00",
        "19.12.96 14:03 - 00:05:23 - x <=DM 1234567890123456,00",
        "19.12.96 14:03 - 00:05:23 - x <=-123456789012345,99",
        "19.12.96 14:03 - 00:05:23 - x <=DM\t-0,05",
        "19.12.96 14:03 - 00:05:23 - x <=DM --1,38",
        "19.12.96 14:03 - 00:05:23 - x <=DM -,38",
        "19.12.96 14:03 - 00:05:23 - x <=DM ,38",
        "19.12.96 14:03 - 00:05:23 - x <=DM1,38",
        "19.12.96 14:03 - 00:05:23 - x <=DM\0321,38",
        "19.12.96 14:03 - 00:05:23 - x <=DM 1,38-",
        "19.12.96 14:03 - 00:05:23 - x <=DM 1.38",
        "19.12.96 14:03 - 00:05:23 - x <=DM 1,,38",
        "19.12.96 14:03 - 00:05:23 - x <=DM 12,385",
        "19.12.96 14:03 - 00:05:23 - x <=DM 1,3 8",
        "Summe vom 01.11.96 bis 19.12.96 (115 Einheiten)  <=DM   13,80",
    };
    // Leaves out the line number, which readLogLine cannot know from a text alone; it is compared
    // with the place in the file further down.
    const auto sameCall = [](const LoggedCall& a, const LoggedCall& b) {
        return a.date == b.date && a.hour == b.hour && a.minute == b.minute &&
               a.durationSeconds == b.durationSeconds && a.destination == b.destination &&
               a.amount == b.amount && a.currency == b.currency;
    };
    // The same lines are read under three settings, as a line that is a call under one may be none
    // under another. This guards the one-pass route against taking a line that the general route,
    // with the same settings, would read otherwise.
    for (const platform::RegionalSettings& regional : {kGerman,
                                                       [] {
                                                           platform::RegionalSettings dots;
                                                           dots.timeSeparator = '.';
                                                           dots.twelveHourClock = true;
                                                           dots.amMarker = "AM";
                                                           // A marker made of digits, which also stand in the
                                                           // durations of the lines above, so that a marker can
                                                           // be mistaken for a part of the time.
                                                           dots.pmMarker = "05";
                                                           return dots;
                                                       }(),
                                                       [] {
                                                           platform::RegionalSettings equals;
                                                           // The character that also parts key and value, so a
                                                           // time such as "00=05=23" holds it before the "="
                                                           // that follows the "<".
                                                           equals.timeSeparator = '=';
                                                           return equals;
                                                       }()}) {
        // A directory for each round, so that every setting reads a file written for it alone.
        const testing::TempDir dir;
        std::string content = "[" + std::string(kLogSection) + "]\r\n";
        for (const std::string& line : lines) {
            content += line + "\r\n";
        }
        testing::writeFile(dir / "quendal.LOG", content);
        std::vector<LoggedCall> read;
        const LogRead result = readLogCalls(dir / "quendal.LOG", regional,
                                            [&read](const LoggedCall& call) { read.push_back(call); });
        // Walks the calls read from the file while i walks the lines. It moves only when
        // readLogLine finds a connection, so a call too many or too few puts the two out of step
        // and shows at the next comparison or in the check after the loop.
        std::size_t next = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(lines[i]);
            LoggedCall expected;
            // The file reader is given bytes and decodes them itself, while readLogLine is given
            // text. Decoding here first, so that "M\xFCller" becomes "Müller", lets both start
            // from the same line.
            const std::string decoded = decodeExternalText(lines[i]);
            if (readLogLine(decoded, regional, expected) != LogLineKind::Connection) {
                continue;
            }
            // Comes before the indexing: if the file reader passed over a call that readLogLine
            // accepts, the test ends here instead of reading past the end.
            ASSERT_LT(next, read.size());
            EXPECT_TRUE(sameCall(read[next], expected))
                << read[next].destination << "|" << read[next].currency;
            EXPECT_EQ(read[next].line, i + 2);
            ++next;
        }
        // Catches calls left over at the end, which the loop never compares.
        EXPECT_EQ(next, read.size());
        EXPECT_EQ(result.skipped.count + read.size(), lines.size() - 1)
            << "the summary is no call and no skip";
    }
}

// The budget's read takes the calls of its month alone, the sections as the whole read does, and skips
// no line of another month as unreadable.
TEST(LogReader, CallsOfOneMonth) {
    const testing::TempDir dir;
    // Each amount is twice the one before, so a sum can come from one set of calls only. The
    // entries lie at the edges of the month, in the same month of the next year, behind leading
    // blanks and in another section; the last line has no date at all.
    testing::writeFile(dir / "quendal.LOG", "[Datum   Zeit  - Dauer    - Ziel der Verbindung  < Kosten]\n"
                                            "30.11.96 23:59 - 00:05:23 - Nah <=DM 1,00\n"
                                            "01.12.96 00:00 - 00:05:23 - Nah <=DM 2,00\n"
                                            " \t01.12.96 10:00 - 00:05:23 - Nah <=DM 4,00\n"
                                            "01.12.97 10:00 - 00:05:23 - Nah <=DM 8,00\n"
                                            "01.12.96 10:00 - kaputt - Nah <=DM 16,00\n"
                                            "[Fremd]\n"
                                            "02.12.96 10:00 - 00:05:23 - Nah <=DM 32,00\n"
                                            "[datum   zeit  - dauer    - ziel der verbindung  < kosten]\n"
                                            "31.12.96 23:59 - 00:05:23 - M\xFCller <=DM 64,00\n"
                                            "garbage\n");
    std::vector<std::size_t> lines;
    std::int64_t amount = 0;
    const LogRead read =
        readLogCallsOfMonth(dir / "quendal.LOG", kGerman, 1996, 12, [&](const LoggedCall& call) {
            lines.push_back(call.line);
            amount += call.amount;
        });
    EXPECT_EQ(read.state, FileRead::Read);
    EXPECT_EQ(lines, (std::vector<std::size_t>{3, 4, 10}));
    // 2,00 + 4,00 + 64,00 is 70,00, so 7000 hundredths.
    EXPECT_EQ(amount, 7000);
    EXPECT_EQ(read.skipped.first, (std::vector<std::size_t>{6, 7, 8}))
        << "of its month, and the other section";
    // The log holds two digits of the year, and 2096 ends in the same two as 1996: it must find
    // nothing, because "96" is read as 1996. Months 13 and 0 match no date and must give no calls
    // either.
    for (const auto& [year, month] : std::vector<std::pair<int, int>>{{2096, 12}, {1996, 13}, {1996, 0}}) {
        std::size_t calls = 0;
        readLogCallsOfMonth(dir / "quendal.LOG", kGerman, year, month,
                            [&calls](const LoggedCall&) { ++calls; });
        EXPECT_EQ(calls, 0u) << year << "-" << month;
    }
}

// However many lines a log holds that are no entries, the reader keeps the numbers of the first ten and
// counts the rest.
TEST(LogReader, KeepsTheNumbersOfTheFirstTenSkippedLines) {
    const testing::TempDir dir;
    std::string content = "[Datum   Zeit  - Dauer    - Ziel der Verbindung  < Kosten]\n";
    for (int i = 0; i < 5000; ++i) {
        content += "kaputt\n19.12.96 14:03 - 00:05:23 - Nah <=DM 0,12\n";
    }
    testing::writeFile(dir / "quendal.LOG", content);
    std::size_t calls = 0;
    const LogRead read = readLogCalls(dir / "quendal.LOG", kGerman, [&calls](const LoggedCall&) { ++calls; });
    EXPECT_EQ(calls, 5000u);
    // The count goes on past the ten numbers kept, so the size of the list is not the number of
    // lines skipped.
    EXPECT_EQ(read.skipped.count, 5000u);
    EXPECT_EQ(read.skipped.first, (std::vector<std::size_t>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20}));
}

// What the log's writer makes, the reader reads back: every kind of entry, with the writer's own layout.
TEST(LogReader, ReadsBackWhatTheWriterLays) {
    const platform::RegionalSettings german = platform::RegionalSettings::german();
    struct Case {
        // Handed to the writer with the blank that follows the "-" in the entry. The reader drops
        // it again, so the call is expected without it, and the target of a single blank gives an
        // empty destination.
        const char* target;
        int durationSeconds;
        const char* amount;
        std::int64_t pfennig;
    };
    const Case cases[] = {
        {" Mailbox", 5 * 60 + 23, "1,38", 138},
        {" Ein sehr langer Zielname mit Umlauten \xC3\xA4\xC3\xB6\xC3\xBC", 3600 + 2, "123,45", 12345},
        {" City", 0, "0,12", 12},
        {" ", 59, "10000,00", 1000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const LocalDateTime start = encodeDate(1996, 12, 19) + encodeTime(14, 3, 0);
        // Key, "=" and value joined by hand, as they stand in a line of the file, so the layout is
        // tested without the code that writes files.
        const std::string line =
            logEntryKey(start, std::chrono::seconds(c.durationSeconds), c.target, german) + "=" +
            logEntryValue("DM", c.amount);
        LoggedCall call;
        ASSERT_EQ(readLogLine(line, german, call), LogLineKind::Connection) << line;
        EXPECT_EQ(call.date, (CalendarDate{1996, 12, 19}));
        EXPECT_EQ(call.hour, 14);
        EXPECT_EQ(call.minute, 3);
        EXPECT_EQ(call.durationSeconds, c.durationSeconds);
        EXPECT_EQ(call.destination,
                  std::string(c.target).substr(1) == " " ? "" : std::string(c.target).substr(1));
        EXPECT_EQ(call.currency, "DM");
    }
    // Separators, summary and header have no call to give, so the object is only there to be
    // passed and its fields are not looked at.
    LoggedCall ignored;
    EXPECT_EQ(readLogLine(logFirstSeparatorKey() + "=", german, ignored), LogLineKind::Separator);
    EXPECT_EQ(readLogLine(logSecondSeparatorKey() + "=", german, ignored), LogLineKind::Separator);
    EXPECT_EQ(readLogLine(logSummaryKey("01.11.96", encodeDate(1996, 12, 19), "115") + "=" +
                              logSummaryValue("DM", "13,80"),
                          german, ignored),
              LogLineKind::Summary);
    EXPECT_EQ(readLogLine("[" + std::string(kLogSection) + "]", german, ignored), LogLineKind::Section);
}

// The destinations a call may carry: a phone book entry or a tariff library's area name, which may hold
// any character, and be of any length.
std::vector<std::string> generatedDestinations() {
    std::vector<std::string> destinations;
    // Puts each printable ASCII character at the front, in the middle and at the end of a name, as
    // a blank, a quote, "[", ";" or "<" can mean something different in each place.
    for (char c = ' '; c <= '~'; ++c) {
        destinations.push_back(std::string(1, c) + "Ziel");
        destinations.push_back("Ziel" + std::string(1, c) + "Ende");
        destinations.push_back("Ziel" + std::string(1, c));
    }
    for (char32_t c = 0xA0; c <= 0xFF; ++c) { // Latin-1, in UTF-8
        // Code points from 0x80 to 0x7FF take two bytes in UTF-8: the top bits go into 0xC0, the
        // low six into 0x80. For 0xFC, "ü", that is 0xC0 | 3 = 0xC3 and 0x80 | 0x3C = 0xBC.
        destinations.push_back(
            "Ort " + std::string{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))});
    }
    // Texts that could be taken for part of the file's format, such as a header, a comment, quotes
    // or line breaks, along with control characters and bytes that are not UTF-8. Letters after a
    // hex escape are written as \x61 and \x62 where a plain "a" or "b" would be read as further
    // digits of the escape.
    for (const char* text : {"€ 1",
                             "日本 東京",
                             "\xF0\x9F\x98\x80 Lächeln",
                             "=HYPERLINK(\"http://x\";\"y\")",
                             "A=B=C",
                             "==",
                             "[Sektion]",
                             ";Kommentar",
                             "\"Zitat\"",
                             "'Zitat'",
                             "<",
                             "x <",
                             "Ziel -",
                             " - ",
                             "-",
                             "+49 30 1234567",
                             "0301234567",
                             "Nah\tzone",
                             "Nah\x1B[1mzone",
                             "a\rb",
                             "a\nb",
                             "a\x1A",
                             "\x1A\x61",
                             "a\x7F\x62",
                             "a\xC2\x9B\x62",
                             "M\xFCller",
                             "  zwei Blanks  "}) {
        destinations.emplace_back(text);
    }
    // The lengths lie close around 20, the width of the destination column, and 97, the most
    // characters that are kept, with longer ones beyond. The characters take one to four bytes
    // each, so a cut that counted bytes would give other results than one that counts characters.
    for (const std::size_t length : {19, 20, 21, 22, 95, 96, 97, 98, 99, 120, 200, 255}) {
        for (const std::string_view character : {"x", "ä", "€", "\xF0\x9F\x98\x80"}) {
            std::string text;
            for (std::size_t i = 0; i < length; ++i) {
                // Every tenth character is an "=", which grows from one byte to three when it is
                // replaced, so the replacing and the cut have to work together.
                text += i % 10 == 9 ? std::string_view("=") : character;
            }
            destinations.push_back(std::move(text));
        }
    }
    return destinations;
}

// Every entry the log's writer lays, written into the file as the program writes it, reads back as the
// call it holds, whatever its destination: the reader passes over no line the writer wrote. What the
// log keeps of a destination: a text that is not UTF-8 taken as Windows-1252, each control character a
// blank, each "=" (which would end the key) the fullwidth "＝", cut where the key reaches the 127
// characters the format keeps, so that " <" still ends it, and without the blanks at its ends.
TEST(LogReader, EveryEntryTheWriterWritesReadsBackAsItsCall) {
    // The key before the destination, "19.12.96 14:03 - 00:05:23 -", and " <" after it leave 98 characters
    // to the destination text, 97 after its leading blank.
    constexpr std::size_t kDestinationRoom = 127 - 27 - 2 - 1;
    // Works out what the log should keep of a destination. Decoding comes first, because the limit
    // counts characters and not the bytes of an unknown encoding; trimming comes last, because the
    // cut can leave a blank at the new end.
    const auto kept = [](const std::string& destination) {
        std::string text = replaceControlCharacters(decodeExternalText(destination));
        // The search goes on from the place just replaced. None of the bytes of "＝" is an "=", so
        // it cannot find the same place again and the loop ends.
        for (std::size_t at = text.find('='); at != std::string::npos; at = text.find('=', at)) {
            text.replace(at, 1, "＝");
        }
        return std::string(trimBlanks(leftCharacters(text, kDestinationRoom)));
    };
    struct Written {
        std::string destination;
        std::string kept;
    };
    // These four have their expected text written out, so they do not depend on the lambda above,
    // which uses the program's own text functions. In "Nah\tzone\x1B" both control characters
    // become blanks and the one at the end is trimmed away; of 120 characters 97 stay.
    std::vector<Written> written = {{"A=B=C", "A＝B＝C"},
                                    {"Nah\tzone\x1B", "Nah zone"},
                                    {"M\xFCller", "Müller"},
                                    {std::string(120, 'x'), std::string(97, 'x')}};
    for (const std::string& destination : generatedDestinations()) {
        written.push_back({destination, kept(destination)});
    }

    testing::TempDir dir;
    const std::filesystem::path log = dir / "quendal.LOG";
    const LocalDateTime firstStart = encodeDate(1996, 12, 19) + encodeTime(14, 3, 0);
    // The index gives each entry its start minute and its amount, so a call that comes back out of
    // place shows in both. The minutes also keep equal destinations apart: "A=B=C" is in the list
    // twice.
    for (std::size_t i = 0; i < written.size(); ++i) {
        const LocalDateTime start = firstStart + std::chrono::minutes(i); // keys of their own
        profile::writeString(
            log, kLogSection,
            logEntryKey(start, std::chrono::seconds(323), " " + written[i].destination, kGerman),
            logEntryValue("DM", ui::formatAmount(static_cast<std::int32_t>(i))));
    }
    const ConnectionLog read = readConnectionLog(log, kGerman);
    // Checked ahead of the number of calls, whose failure ends the test, so that the count of
    // skipped lines is reported as well.
    EXPECT_TRUE(read.skipped.empty()) << read.skipped.count << " lines skipped";
    ASSERT_EQ(read.calls.size(), written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        SCOPED_TRACE(written[i].destination);
        // Pairs calls and entries by position, which needs the calls to come back in the order
        // they were written.
        const LoggedCall& call = read.calls[i];
        const LocalDateTime start = firstStart + std::chrono::minutes(i);
        EXPECT_EQ(call.date, decodeDate(start));
        EXPECT_EQ(call.hour, decodeTime(start).hour);
        EXPECT_EQ(call.minute, decodeTime(start).minute);
        EXPECT_EQ(call.durationSeconds, 323);
        EXPECT_EQ(call.destination, written[i].kept);
        EXPECT_EQ(call.amount, static_cast<std::int64_t>(i));
        EXPECT_EQ(call.currency, "DM");
    }
}

} // namespace
} // namespace quendal::store
