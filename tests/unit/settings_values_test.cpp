// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/settings_file.h"
#include "store/time_text.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace quendal::store {
namespace {

// A sign comes before the prefix, so "-$10" is -16, and "$" and "0x" both introduce hexadecimal.
// Eight hexadecimal digits are taken as a 32-bit pattern, which makes "$FFFFFFFF" -1, while the
// decimal 2147483648, one past the largest value, is no integer. Text left over after the digits,
// a leading blank or a prefix without digits gives no value.
TEST(SettingsValues, ParsesDecimalAndHexadecimalIntegers) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    for (const Case c :
         {Case{"0", 0}, Case{"-1", -1}, Case{"+7", 7}, Case{"1380", 1380}, Case{"0x1F", 31}, Case{"0X1f", 31},
          Case{"$FF", 255}, Case{"-$10", -16}, Case{"$FFFFFFFF", -1}, Case{"2147483647", 2147483647},
          Case{"-2147483648", INT32_MIN}, Case{"2147483648", std::nullopt}, Case{"", std::nullopt},
          Case{"12x", std::nullopt}, Case{"1,38", std::nullopt}, Case{"--5", std::nullopt},
          Case{"0x", std::nullopt}, Case{"$", std::nullopt}, Case{" 5", std::nullopt}}) {
        EXPECT_EQ(parseInteger(c.text), c.value) << c.text;
    }
}

// An amount is decimal: the integer's hexadecimal forms read as no amount.
TEST(SettingsValues, AmountsAreDecimalOnly) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // Leading zeros do not mean octal: "0010" is ten. The range is that of a signed 32-bit
    // integer, lowest value included.
    for (const Case c :
         {Case{"0", 0}, Case{"1380", 1380}, Case{"-138", -138}, Case{"+7", 7}, Case{"0010", 10},
          Case{"-2147483648", INT32_MIN}, Case{"2147483648", std::nullopt}, Case{"0x10", std::nullopt},
          Case{"$FFFFFFFF", std::nullopt}, Case{"-$10", std::nullopt}, Case{"1,38", std::nullopt},
          Case{"", std::nullopt}, Case{"-", std::nullopt}, Case{"+-1", std::nullopt}}) {
        EXPECT_EQ(parseAmount(c.text), c.value) << c.text;
    }
}

TEST(SettingsValues, BoundedIntegerLeavesTheDefaultUnboundedAndBringsOthersIntoRange) {
    testing::TempDir dir;
    // A lies below the bounds 1 to 99 and B above them. C is no integer, so it reads as its
    // default, 50.
    testing::writeFile(dir / "q.INI", "[O]\r\nA=0\r\nB=150\r\nC=abc\r\nD=11\r\nE=-3\r\nF=5\r\n");
    profile::Store files;
    const SettingsFile file(files, dir / "q.INI");
    EXPECT_EQ(file.readBoundedInteger("O", "A", 50, 1, 99), 1);
    EXPECT_EQ(file.readBoundedInteger("O", "B", 50, 1, 99), 99);
    EXPECT_EQ(file.readBoundedInteger("O", "C", 50, 1, 99), 50);
    EXPECT_EQ(file.readBoundedInteger("O", "Missing", 0, 1, 2), 0); // the default stands outside the bounds
    EXPECT_EQ(file.readBoundedInteger("O", "D", 11, 20, 30), 11);   // equal to the default: not bounded
    EXPECT_EQ(file.readBoundedInteger("O", "E", 0, -1, 2), -1);
    // The low bound must be applied before the high one: 5 is already above 3, then is cut to 2.
    // The other order would give 3, and std::clamp is undefined for crossed bounds.
    EXPECT_EQ(file.readBoundedInteger("O", "F", 0, 3, 2), 2); // high below low gives high
    // A number other than 0 is true and 0 is false whatever the default; text that is no number
    // gives the default.
    EXPECT_TRUE(file.readFlag("O", "F", false));
    EXPECT_FALSE(file.readFlag("O", "A", true));
    EXPECT_TRUE(file.readFlag("O", "C", true));
}

TEST(SettingsValues, TimesFollowTheRegionalFormat) {
    const auto german = platform::RegionalSettings::german();
    platform::RegionalSettings english = platform::RegionalSettings::german();
    english.twelveHourClock = true;
    english.hourLeadingZero = false;
    english.amMarker = "AM";
    english.pmMarker = "PM";
    // The 700 milliseconds are dropped, not rounded: the text stays at 23 seconds.
    const Duration fiveMinutes = encodeTime(0, 5, 23, 700);
    EXPECT_EQ(formatLongTime(fiveMinutes, german), "00:05:23");
    EXPECT_EQ(formatLongTime(std::chrono::days(1) + encodeTime(2, 0, 1), german),
              "02:00:01"); // 26 hours wrap to 2
    EXPECT_EQ(formatLongTime(std::chrono::seconds(323), german), "00:05:23");
    EXPECT_EQ(formatLongTime(encodeTime(14, 3, 0), english), "2:03:00 PM");
    EXPECT_EQ(formatLongTime(encodeTime(0, 3, 0), english), "12:03:00 AM");

    EXPECT_EQ(parseTime("00:05:23", german), encodeTime(0, 5, 23));
    // The seconds may be left out and count as 0.
    EXPECT_EQ(parseTime("1:02", german), encodeTime(1, 2, 0));
    EXPECT_EQ(parseTime("2:03:00 PM", english), encodeTime(14, 3, 0));
    EXPECT_EQ(parseTime("12:03:00 am", english), encodeTime(0, 3, 0));
    for (const char* bad : {"", "5", "24:00:00", "00:60:00", "aa:bb", "1:2:3:4", "-1:00", "13:00 PM"}) {
        // "13:00 PM" alone is read with the twelve-hour settings, where hour 13 does not exist.
        // For the empty text the first comparison fails, so bad[1] is not read past its end.
        EXPECT_EQ(parseTime(bad, bad[0] == '1' && bad[1] == '3' ? english : german), std::nullopt) << bad;
    }
    // Noon is added to show that the time of day does not move the date.
    EXPECT_EQ(formatDateDdMmYy(encodeDate(2001, 2, 3) + std::chrono::hours(12)), "03.02.01");
}

} // namespace
} // namespace quendal::store
