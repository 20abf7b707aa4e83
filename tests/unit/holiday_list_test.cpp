// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The holiday list FEIERTAG.LST: its lines and the dates in their first ten characters.

#include "base/text.h"
#include "store/holiday_list.h"
#include "support/print_dates.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendal {
namespace store {
namespace {

using Lines = std::vector<std::string>;
using State = HolidayFile::State;

// Sends the bytes through a real file, so the cases cover opening and reading as well as
// splitting. A case's const char* becomes a string_view that ends at the first NUL, so content
// with a NUL byte needs an explicit length.
HolidayFile readContent(std::string_view content) {
    testing::TempDir dir;
    testing::writeFile(dir / "FEIERTAG.LST", content);
    return readHolidayFile(dir / "FEIERTAG.LST");
}

// Counts pieces, not bytes: 300 times "ä" is 600 bytes of UTF-8, 300 times "\xE4" is 300 bytes.
// Zero or a negative count gives an empty string.
std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

TEST(HolidayDate, IsReadFromTheFirstTenCharactersOfAnItem) {
    struct Case {
        const char* item;
        std::optional<CalendarDate> expected;
    };
    // Ten characters are cut off first and the whole cut must then be a date, blanks aside.
    // "24.12.96 Heiligabend" is cut to "24.12.96 H" and fails, while a second blank pushes the "H"
    // out. "24.12.01996" is cut to "24.12.0199", hence the year 199. A year of two digits such as
    // 96 gives 1996, and a missing one comes from the last argument, 2026.
    const Case cases[] = {
        {"24.12.1996 Heiligabend", CalendarDate{1996, 12, 24}},
        {"24.12     Heiligabend", CalendarDate{2026, 12, 24}}, // every year
        {"24.12.96 Heiligabend", std::nullopt},                // the "H" lies within the ten
        {"24.12.96  Heiligabend", CalendarDate{1996, 12, 24}},
        {"24.12.1996Heiligabend", CalendarDate{1996, 12, 24}},
        {"24.12.96", CalendarDate{1996, 12, 24}}, // shorter than ten: the whole item
        {" 1. 1.     Neujahr", std::nullopt},     // a separator after the month needs a year
        {" 1. 1      Neujahr", CalendarDate{2026, 1, 1}},
        {"24.12.01996", CalendarDate{199, 12, 24}}, // the eleventh character is not read
        {"Heiligabend", std::nullopt},
        {"31.11     ", std::nullopt},
        {"29.02     Schalttag", std::nullopt}, // 2026 is no leap year
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readHolidayDate(c.item, platform::RegionalSettings::german(), 2026), c.expected) << c.item;
    }
    // The item that fails for 2026 passes for 2024, so the day is checked against the year filled
    // in. The expected date stands in parentheses because the macro would otherwise split its
    // arguments at the commas inside the braces.
    EXPECT_EQ(readHolidayDate("29.02     Schalttag", platform::RegionalSettings::german(), 2024),
              (CalendarDate{2024, 2, 29}));
}

TEST(HolidayDate, TheTenCharactersCountCharactersNotBytes) {
    // "1.1." and six "ä" make ten characters but 16 bytes; a cut at ten bytes would keep just
    // three "ä".
    EXPECT_EQ(holidayDateText("1.1.ääääääää Neujahr"), "1.1.ääääää");
    EXPECT_EQ(holidayDateText("24.12"), "24.12");
    // The message quotes the cut text that was tried, not the whole item, so the stray "H" that
    // spoils the date is visible.
    EXPECT_EQ(invalidHolidayDateText("24.12.96 Heiligabend"), "'24.12.96 H' ist kein gültiges Datum");
}

TEST(HolidayDate, FollowsTheOrderAndSeparatorOfTheRegionalSettings) {
    platform::RegionalSettings us = platform::RegionalSettings::german();
    // Just the order and the separator differ from the German settings, so a changed result comes
    // from these two.
    us.dateOrder = platform::RegionalSettings::DateOrder::MonthDayYear;
    us.dateSeparator = '/';
    EXPECT_EQ(readHolidayDate("12/24/1996 Christmas Eve", us, 2026), (CalendarDate{1996, 12, 24}));
    EXPECT_EQ(readHolidayDate("12/24      Christmas Eve", us, 2026), (CalendarDate{2026, 12, 24}));
    // The German form, which the shipped list is in, reads under every regional settings; what is a date
    // in neither stays none.
    EXPECT_EQ(readHolidayDate("24.12.1996 Heiligabend", us, 2026), (CalendarDate{1996, 12, 24}));
    EXPECT_EQ(readHolidayDate("24.12      Heiligabend", us, 2026), (CalendarDate{2026, 12, 24}));
    EXPECT_EQ(readHolidayDate("24.12.96 Heiligabend", us, 2026), std::nullopt);
    EXPECT_EQ(readHolidayDate("31.02.1996 kein Tag", us, 2026), std::nullopt);
}

TEST(HolidayFile, SplitsLinesAtCrLfCrOrLfAndEndsAtCtrlZ) {
    struct Case {
        const char* content;
        Lines expected;
    };
    // A line end closes an item and does not open another, so "a\r\n" is one item, and "\r\r\n\n"
    // is CR, CR LF, LF and thus three empty ones. Ctrl-Z keeps the unfinished "b" before it but
    // adds nothing when it follows a line end. Some literals are split because a hex escape takes
    // in every hex digit after it: "\x1A" directly followed by "c" would be a single escape.
    const Case cases[] = {
        {"", {}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}}, // an empty line is an empty item
        {"\r\r\n\n", {"", "", ""}},
        {"\n\r", {"", ""}}, // LF CR is two line ends
        {"a\r\nb\x1A"
         "c\r\nd\r\n",
         {"a", "b"}},
        {"\x1A"
         "a\r\n",
         {}},
        {"a\r\n\x1A", {"a"}},
        {"\xEF\xBB\xBF"
         "01.01      Neujahr\r\n",
         {"01.01      Neujahr"}}, // a byte order mark is no part of the first date
        {" 24.12 \t x ", {" 24.12 \t x "}},
    };
    for (const Case& c : cases) {
        const HolidayFile file = readContent(c.content);
        // Holds for the empty content too: a file of no bytes has been read and has no lines,
        // which differs from a missing one.
        EXPECT_EQ(file.state, State::Read);
        EXPECT_EQ(file.lines, c.expected) << ::testing::PrintToString(c.content);
    }
}

TEST(HolidayFile, KeepsTheFirst255CharactersOfALineAndTakesOtherBytesAsWindows1252) {
    // The three long lines hold one-byte characters, two-byte UTF-8 characters and single bytes
    // that are not valid UTF-8. Each is cut to 255 characters, so the second keeps 510 bytes. The
    // file mixes both encodings on purpose: the lone 0xE4 and 0xF6 become "ä" and "ö", while the
    // three bytes of the euro sign stay one character.
    const HolidayFile file =
        readContent(repeated("x", 300) + "\r\n" + repeated("ä", 300) + "\n" + repeated("\xE4", 300) + "\r" +
                    "06.01      Heilige Drei K\xF6nige\r\n" + "01.11      Allerheiligen \xE2\x82\xAC");
    ASSERT_EQ(file.state, State::Read);
    EXPECT_EQ(file.lines, (Lines{repeated("x", 255), repeated("ä", 255), repeated("ä", 255),
                                 "06.01      Heilige Drei Könige", "01.11      Allerheiligen €"}));
}

TEST(HolidayFile, TellsAMissingFileFromOneThatCannotBeRead) {
    testing::TempDir dir;
    EXPECT_EQ(readHolidayFile(dir / "FEIERTAG.LST").state, State::Missing);
    EXPECT_EQ(readHolidayFile(dir / "feiertag.lst").state, State::Missing);

    // The link itself exists, but its target decides.
    std::filesystem::create_symlink(dir / "gone", dir / "dangling");
    EXPECT_EQ(readHolidayFile(dir / "dangling").state, State::Missing);

    testing::writeFile(dir / "file", "x");
    // A regular file stands where a directory is needed. The system reports this with another
    // error than a plain missing name (ENOTDIR, not ENOENT), and both must count as Missing.
    EXPECT_EQ(readHolidayFile(dir / "file" / "FEIERTAG.LST").state, State::Missing);

    std::filesystem::create_directory(dir / "directory");
    EXPECT_EQ(readHolidayFile(dir / "directory").state, State::Unreadable);

    // A FIFO without a writer: never opened, so the read cannot wait for one.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    const HolidayFile fifo = readHolidayFile(dir / "fifo");
    EXPECT_EQ(fifo.state, State::Unreadable);
    EXPECT_TRUE(fifo.lines.empty());

    // The file type has to be taken from the target of the link; judged by the link alone, the
    // FIFO behind it would be opened and the read could block.
    std::filesystem::create_symlink(dir / "fifo", dir / "link to fifo");
    EXPECT_EQ(readHolidayFile(dir / "link to fifo").state, State::Unreadable);
}

TEST(HolidayFile, AFileWithoutReadPermissionIsUnreadable) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    testing::TempDir dir;
    testing::writeFile(dir / "FEIERTAG.LST", "24.12     Heiligabend\r\n");
    // Leaves the owner write permission alone, so the file is found and is a regular one, and
    // opening it for reading is what fails. ASSERT, because after a failed chmod the file would
    // still be readable and the check below would mean nothing.
    ASSERT_EQ(::chmod((dir / "FEIERTAG.LST").c_str(), 0200), 0);
    EXPECT_EQ(readHolidayFile(dir / "FEIERTAG.LST").state, State::Unreadable);
}

TEST(HolidayFile, TheShippedListReadsWithoutError) {
    const HolidayFile file =
        readHolidayFile(std::filesystem::path(QUENDAL_SOURCE_DIR) / "data" / "FEIERTAG.LST");
    // Both checks stop the test on failure, since front() and lines[5] below need the lines to
    // exist. The count has to follow when an entry is added to the list or removed.
    ASSERT_EQ(file.state, State::Read);
    ASSERT_EQ(file.lines.size(), 17u);
    platform::RegionalSettings us = platform::RegionalSettings::german();
    us.dateOrder = platform::RegionalSettings::DateOrder::MonthDayYear;
    us.dateSeparator = '/';
    // Each line must hold a date, so a blank line or a heading in the list would fail here. Under
    // the month-first settings this asks just for some date, not for the same one.
    for (const std::string& line : file.lines) {
        EXPECT_TRUE(readHolidayDate(line, platform::RegionalSettings::german(), 2026).has_value()) << line;
        EXPECT_TRUE(readHolidayDate(line, us, 2026).has_value()) << line;
    }
    EXPECT_EQ(file.lines.front(), "01.01      Neujahr");
    EXPECT_EQ(readHolidayDate(file.lines.front(), platform::RegionalSettings::german(), 2030),
              (CalendarDate{2030, 1, 1}));
    // This entry carries its own year and keeps it although 2030 is passed, whereas the first
    // entry has none and takes 2030. The index is fixed, so a line inserted before it breaks the
    // check.
    EXPECT_EQ(readHolidayDate(file.lines[5], platform::RegionalSettings::german(), 2030),
              (CalendarDate{2026, 4, 3})); // 03.04.2026 Karfreitag
}

} // namespace
} // namespace store
} // namespace quendal
