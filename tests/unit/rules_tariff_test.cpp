// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rule-file tariff: each construct of the rule-file format as the charge counter sees it through the
// tariff's answers, the one price per unit, the names of the tariff times, and what is refused with which
// reason.

#include "rules_tariff.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace quendal::rules {
namespace {

// Weekdays are numbered from Sunday = 1 to Saturday = 7, the numbering in which the tariff takes
// them. The last test also loops from kSun to kSat, so the values have to stay consecutive.
enum DayOfWeek { kSun = 1, kMon, kTue, kWed, kThu, kFri, kSat };

// Builds the result of a folder read in memory, so that these tests need no files on disk. The
// files keep the order given here and are not sorted; that order decides the area numbers, and
// which file is the one a later file has to agree with. The path shows up only in the version
// texts about a folder without rule files.
RuleFolder folderOf(const std::vector<std::pair<std::string, std::string>>& files) {
    RuleFolder folder;
    folder.path = "/home/nutzer/quendal/TARIF";
    folder.state = RuleFolder::State::Read;
    for (const auto& [name, text] : files) {
        folder.files.push_back({name, true, text, {}});
    }
    return folder;
}

// The name a.rst is part of the texts that the refusal tests expect.
RulesTariff tariffOf(const std::string& text) {
    return RulesTariff(folderOf({{"a.rst", text}}));
}

// A moment as the charge counter asks for it: the tariff day at the date, the tariff time at the minute.
struct Moment {
    // Moments are written as positional lists, so the order of these fields matters. The weekday
    // is given and not worked out from the date: a case has to name the one that belongs to its
    // date, as rules on weekdays look at this value and rules on dates at day and month.
    int day, month, year, dayOfWeek;
    bool holiday;
    int hour, minute;
};

// The lookup has two steps: date, weekday and holiday give the index of a tariff day, and that
// index with hour and minute gives the index of a tariff time. An unknown day gives -1, which may
// be passed on, as the unit for it is then 0.
int tariffTimeAt(const RulesTariff& tariff, const Moment& m) {
    return tariff.currentTime(tariff.currentDay(m.day, m.month, m.year, m.dayOfWeek, m.holiday), m.hour,
                              m.minute);
}

// The result is in hundredths of a second, so 1000 is a unit of 10 s. It is 0 where the area or
// the tariff time is unknown, which no accepted charge yields; a refused file therefore shows up
// as 0 in a comparison.
int unitAt(const RulesTariff& tariff, const Moment& m, int area = 0) {
    return tariff.unitLength(area, tariffTimeAt(tariff, m));
}

std::string describe(const Moment& m) {
    return std::to_string(m.day) + "." + std::to_string(m.month) + "." + std::to_string(m.year) + " (" +
           std::to_string(m.dayOfWeek) + (m.holiday ? ", Feiertag" : "") + ") " + std::to_string(m.hour) +
           ":" + std::to_string(m.minute);
}

// The default costs 0.10, as does each rule that the construct test puts after it. With a single
// price the price per unit stays at 10, and the unit's length alone tells which charge is in
// force: 6000 for the default, 1000 for the rule.
constexpr const char* kHead = "name=Test\ncurrency_symbol=EUR\ndefault=(0.10, 60)\n";
constexpr int kDefaultUnit = 6000; // 0.10 per 60 s at 0.10 per unit

struct ConstructCase {
    const char* construct;
    std::string rule; // one line after kHead, whose use is (0.10, 10): a unit of 1000
    std::vector<Moment> matching;
    std::vector<Moment> notMatching;
};

// Each case holds one rule and the moments just inside and just outside it. The Easter cases can
// be counted by hand: 5 April 2026 plus 50 days is 25 May, and 7 April 1996 less 47 days is 20
// February, where a year without 29 February would give the 19th. A time range past midnight
// belongs to one calendar day: Monday 21:00..5:00 holds on Monday at 0:00 and at 23:59, but not on
// Tuesday at 2:00.
TEST(RulesTariff, EachDayAndTimeConstructHoldsExactlyWhereItSays) {
    // 2026: Easter Sunday 5 April; 1 January a Thursday.
    const ConstructCase cases[] = {
        {"every day, whole day",
         "on () between () use (0.10, 10)",
         {{7, 12, 2026, kMon, false, 0, 0}, {13, 12, 2026, kSun, false, 23, 59}},
         {}},
        {"one weekday",
         "on (wednesday) between () use (0.10, 10)",
         {{9, 12, 2026, kWed, false, 0, 0}, {9, 12, 2026, kWed, false, 23, 59}},
         {{8, 12, 2026, kTue, false, 12, 0}, {10, 12, 2026, kThu, false, 0, 0}}},
        {"a list of weekdays",
         "on (saturday, sunday) between () use (0.10, 10)",
         {{12, 12, 2026, kSat, false, 12, 0}, {13, 12, 2026, kSun, false, 12, 0}},
         {{11, 12, 2026, kFri, false, 23, 59}, {14, 12, 2026, kMon, false, 0, 0}}},
        {"a weekday range",
         "on (monday..friday) between () use (0.10, 10)",
         {{7, 12, 2026, kMon, false, 8, 0}, {11, 12, 2026, kFri, false, 8, 0}},
         {{12, 12, 2026, kSat, false, 8, 0}, {13, 12, 2026, kSun, false, 8, 0}}},
        {"a weekday range past Saturday",
         "on (friday..monday) between () use (0.10, 10)",
         {{11, 12, 2026, kFri, false, 8, 0},
          {12, 12, 2026, kSat, false, 8, 0},
          {13, 12, 2026, kSun, false, 8, 0},
          {14, 12, 2026, kMon, false, 8, 0}},
         {{15, 12, 2026, kTue, false, 8, 0}, {17, 12, 2026, kThu, false, 8, 0}}},
        {"a date",
         "on (12/24) between () use (0.10, 10)",
         {{24, 12, 2026, kThu, false, 0, 0}, {24, 12, 1997, kWed, false, 23, 59}},
         {{23, 12, 2026, kWed, false, 23, 59}, {25, 12, 2026, kFri, false, 0, 0}}},
        {"a date range",
         "on (12/27..12/30) between () use (0.10, 10)",
         {{27, 12, 2026, kSun, false, 0, 0}, {30, 12, 2026, kWed, false, 23, 59}},
         {{26, 12, 2026, kSat, false, 12, 0}, {31, 12, 2026, kThu, false, 12, 0}}},
        {"a date range past the year's end",
         "on (12/31..01/01) between () use (0.10, 10)",
         {{31, 12, 2026, kThu, false, 12, 0}, {1, 1, 2027, kFri, false, 12, 0}},
         {{30, 12, 2026, kWed, false, 12, 0}, {2, 1, 2027, kSat, false, 12, 0}}},
        {"the 29th of February",
         "on (02/29) between () use (0.10, 10)",
         {{29, 2, 2028, kTue, false, 12, 0}},
         {{28, 2, 2027, kSun, false, 12, 0}, {1, 3, 2027, kMon, false, 12, 0}}},
        {"Easter Sunday",
         "on (easter) between () use (0.10, 10)",
         {{5, 4, 2026, kSun, false, 12, 0}, {7, 4, 1996, kSun, false, 12, 0}},
         {{12, 4, 2026, kSun, false, 12, 0}, {6, 4, 2026, kMon, false, 12, 0}}},
        {"days after Easter",
         "on (easter+50) between () use (0.10, 10)",
         {{25, 5, 2026, kMon, false, 12, 0}, {27, 5, 1996, kMon, false, 12, 0}},
         {{24, 5, 2026, kSun, false, 12, 0}, {26, 5, 2026, kTue, false, 12, 0}}},
        {"days before Easter, across a leap day",
         "on (easter-47) between () use (0.10, 10)",
         {{17, 2, 2026, kTue, false, 12, 0}, {20, 2, 1996, kTue, false, 12, 0}},
         {{18, 2, 2026, kWed, false, 12, 0}, {19, 2, 1996, kMon, false, 12, 0}}},
        {"a mixed list",
         "on (12/25, sunday, easter+1) between () use (0.10, 10)",
         {{25, 12, 2026, kFri, false, 12, 0},
          {13, 12, 2026, kSun, false, 12, 0},
          {6, 4, 2026, kMon, false, 12, 0}},
         {{14, 12, 2026, kMon, false, 12, 0}}},
        {"a time range, both minutes included",
         "on () between (9:00..17:59) use (0.10, 10)",
         {{7, 12, 2026, kMon, false, 9, 0}, {7, 12, 2026, kMon, false, 17, 59}},
         {{7, 12, 2026, kMon, false, 8, 59}, {7, 12, 2026, kMon, false, 18, 0}}},
        {"a time range past midnight: the evening and the morning of the same day",
         "on (monday) between (21:00..5:00) use (0.10, 10)",
         {{7, 12, 2026, kMon, false, 0, 0},
          {7, 12, 2026, kMon, false, 5, 0},
          {7, 12, 2026, kMon, false, 21, 0},
          {7, 12, 2026, kMon, false, 23, 59}},
         {{7, 12, 2026, kMon, false, 5, 1},
          {7, 12, 2026, kMon, false, 20, 59},
          {8, 12, 2026, kTue, false, 2, 0}}},
        {"a single minute",
         "on () between (12:00..12:00) use (0.10, 10)",
         {{7, 12, 2026, kMon, false, 12, 0}},
         {{7, 12, 2026, kMon, false, 11, 59}, {7, 12, 2026, kMon, false, 12, 1}}},
        {"a holiday counts as a Sunday",
         "on (sunday) between () use (0.10, 10)",
         {{8, 12, 2026, kTue, true, 12, 0}},
         {{8, 12, 2026, kTue, false, 12, 0}}},
        {"a holiday is no weekday any more",
         "on (tuesday) between () use (0.10, 10)",
         {{8, 12, 2026, kTue, false, 12, 0}},
         {{8, 12, 2026, kTue, true, 12, 0}}},
        {"a date holds on a holiday too",
         "on (12/25) between () use (0.10, 10)",
         {{25, 12, 2026, kFri, true, 12, 0}},
         {}},
        {"keywords and names in any case, without blanks",
         "ON(Monday..FRIDAY)BETWEEN(9:00..9:59)Use(0.10,10)",
         {{7, 12, 2026, kMon, false, 9, 30}},
         {{7, 12, 2026, kMon, false, 10, 0}}},
        {"blanks inside the lists and around the sign",
         "on ( saturday ,sunday , easter + 1 ) between ( 8:00 .. 8:59 ) use ( 0.10 , 10 )",
         {{12, 12, 2026, kSat, false, 8, 0}, {6, 4, 2026, kMon, false, 8, 59}},
         {{12, 12, 2026, kSat, false, 9, 0}}},
    };
    for (const ConstructCase& c : cases) {
        SCOPED_TRACE(c.construct);
        const RulesTariff tariff = tariffOf(std::string(kHead) + c.rule + "\n");
        // A rule that does not parse has its whole file refused. Stopping here shows the reason
        // from the version text, instead of a row of moments that all give 0.
        ASSERT_EQ(tariff.areaCount(), 1) << tariff.versionInfo();
        for (const Moment& m : c.matching) {
            EXPECT_EQ(unitAt(tariff, m), 1000) << describe(m);
        }
        for (const Moment& m : c.notMatching) {
            EXPECT_EQ(unitAt(tariff, m), kDefaultUnit) << describe(m);
        }
    }
}

// The position in the file decides, not how narrow a rule is. On Friday at 12:30 the rules of 20,
// 30 and 40 s all match, and the 40 s rule wins as the last of them, though the 30 s rule names a
// single hour. At 8:30 the 50 s rule, which comes later still, wins over it. On Saturday none
// matches, so the default's 60 s hold.
TEST(RulesTariff, TheLastRuleThatMatchesHoldsAndTheDefaultWhereNoneDoes) {
    const RulesTariff tariff = tariffOf("name=T\n"
                                        "default=(0.10, 60)\n"
                                        "on (monday..friday) between (8:00..17:59) use (0.10, 20)\n"
                                        "on (monday..friday) between (12:00..12:59) use (0.10, 30)\n"
                                        "on (friday) between () use (0.10, 40)\n"
                                        "on (monday..friday) between (8:00..8:59) use (0.10, 50)\n");
    EXPECT_EQ(unitAt(tariff, {7, 12, 2026, kMon, false, 7, 59}), 6000);
    EXPECT_EQ(unitAt(tariff, {7, 12, 2026, kMon, false, 8, 0}), 5000);
    EXPECT_EQ(unitAt(tariff, {7, 12, 2026, kMon, false, 9, 0}), 2000);
    EXPECT_EQ(unitAt(tariff, {7, 12, 2026, kMon, false, 12, 30}), 3000);
    EXPECT_EQ(unitAt(tariff, {7, 12, 2026, kMon, false, 13, 0}), 2000);
    EXPECT_EQ(unitAt(tariff, {11, 12, 2026, kFri, false, 12, 30}), 4000);
    EXPECT_EQ(unitAt(tariff, {11, 12, 2026, kFri, false, 8, 30}), 5000);
    EXPECT_EQ(unitAt(tariff, {12, 12, 2026, kSat, false, 12, 0}), 6000);
}

// The text mixes what editors leave behind: a UTF-8 byte order mark, CR LF line ends, a single CR
// after the default, and a last line without an end. Were the single CR not taken as a line end,
// the Sunday rule would belong to the default's line. Charges per connection, minimum costs and
// initial costs are accepted here because they are 0; other values are refused.
TEST(RulesTariff, ReadsTheHeadKeysCommentsAndLineEndsOfRealFiles) {
    const RulesTariff tariff = tariffOf("\xEF\xBB\xBF# kppp rules\r\n"
                                        "name=\"Ferngespräche\"   # the area\r\n"
                                        "currency_symbol=\"€\"\r\n"
                                        "currency_position=left\r\n"
                                        "currency_digits=2\r\n"
                                        "per_connection=0.0\r\n"
                                        "minimum_costs=0\r\n"
                                        "flat_init_costs=(0.0, 0)\r\n"
                                        "\r\n"
                                        "  default = (0.12, 90)\r"
                                        "on (sunday) between () use (0.24, 45)");
    ASSERT_EQ(tariff.areaCount(), 1) << tariff.versionInfo();
    EXPECT_STREQ(tariff.areaName(0), "Ferngespräche");
    EXPECT_STREQ(tariff.currency(), "€");
    EXPECT_STREQ(tariff.versionInfo(), "Tarifregeln aus TARIF/: 1 Tarifbereich");
    EXPECT_EQ(tariff.pricePerUnit(), 12);
    // On Sunday 0.24 is two units of 0.12, so 45 s are divided into two units of 22.5 s, which is
    // 2250. On Monday the default's 0.12 is one unit of 90 s.
    EXPECT_EQ(unitAt(tariff, {13, 12, 2026, kSun, false, 12, 0}), 2250);
    EXPECT_EQ(unitAt(tariff, {14, 12, 2026, kMon, false, 12, 0}), 9000);
}

// Prices per unit are in hundredths of the currency, unit lengths in hundredths of a second. The
// two lists run in parallel: the length at an index belongs to the charge at the same index.
struct PriceCase {
    const char* what;
    std::vector<std::string> charges; // the default first, then one rule each, on (sunday)
    int pricePerUnit;
    std::vector<int> unitLengths; // per charge
};

// A charge costs a whole number of units, and its duration is divided by that number. The price
// per unit is the largest that divides all prices and gives lengths that are exact and at most
// 32767. For 0.12 per 90 s and 0.24 per 700 s the common divisor 12 would make two units of 350 s,
// or 35000, which is too long; 6 makes four of 175 s, or 17500, and two of 45 s, or 4500.
TEST(RulesTariff, OnePricePerUnitDividesEveryPriceIntoWholeUnitsOfExactLength) {
    const PriceCase cases[] = {
        {"one price: the unit is the charge's", {"(0.12, 90)"}, 12, {9000}},
        {"two units in twice the time: 22.5 s", {"(0.12, 90)", "(0.24, 45)"}, 12, {9000, 2250}},
        {"decimals in the seconds", {"(0.12, 22.5)"}, 12, {2250}},
        {"the largest common divisor", {"(0.12, 60)", "(0.18, 60)"}, 6, {3000, 2000}},
        {"a per-minute tariff of 6 and 3 cents", {"(0.06, 60)", "(0.03, 60)"}, 3, {3000, 6000}},
        {"a price too long for one unit is split", {"(0.12, 480)"}, 6, {24000}},
        {"a smaller price where a unit at the largest is too long",
         {"(0.12, 90)", "(0.24, 700)"},
         6,
         {4500, 17500}},
        {"a price beyond 327.67 in units within the range", {"(400, 60)"}, 20000, {3000}},
        {"whole currency units", {"(1, 30)"}, 100, {3000}},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = "name=T\ndefault=" + c.charges[0] + "\n";
        // Rule i holds in hour i of a Sunday, which leaves hour 0 to the default. No two rules
        // overlap, so every charge can be asked for by its index. The index becomes an hour, so a
        // case can have at most 24 charges.
        for (std::size_t i = 1; i < c.charges.size(); ++i) {
            text += "on (sunday) between (" + std::to_string(i) + ":00.." + std::to_string(i) + ":59) use " +
                    c.charges[i] + "\n";
        }
        const RulesTariff tariff = tariffOf(text);
        ASSERT_EQ(tariff.areaCount(), 1) << tariff.versionInfo();
        EXPECT_EQ(tariff.pricePerUnit(), c.pricePerUnit);
        for (std::size_t i = 0; i < c.charges.size(); ++i) {
            // 13 December 2026 is a Sunday, and half past hour i lies inside the window of charge
            // i only.
            EXPECT_EQ(unitAt(tariff, {13, 12, 2026, kSun, false, static_cast<int>(i), 30}), c.unitLengths[i])
                << c.charges[i];
        }
    }
}

// Each file alone would get its own price, 12 and 18, but the tariff answers with one price for
// all areas, their common divisor 6. The first area then has two units in 90 s, 4500 each, the
// second three units in 30 s, 1000 each.
TEST(RulesTariff, ThePricePerUnitIsOneForAllAreas) {
    const RulesTariff tariff(folderOf(
        {{"1.rst", "name=Nah\ndefault=(0.12, 90)\n"}, {"2.rst", "name=Fern\ndefault=(0.18, 30)\n"}}));
    ASSERT_EQ(tariff.areaCount(), 2) << tariff.versionInfo();
    EXPECT_EQ(tariff.pricePerUnit(), 6);
    EXPECT_EQ(unitAt(tariff, {7, 12, 2026, kMon, false, 12, 0}, 0), 4500);
    EXPECT_EQ(unitAt(tariff, {7, 12, 2026, kMon, false, 12, 0}, 1), 1000);
}

// A name joins the windows of the rules in force, in the order of the areas, and gives a window
// once where both areas have the same. The end is shown as the minute after the last one, 17:59 as
// 18:00. A rule for whole days shows its days only, and a list of more than two days is cut after
// the second with "u. a.". An area on its default contributes "Standard".
TEST(RulesTariff, TariffTimesAreNamedByTheTimeWindowsOfTheirRules) {
    const RulesTariff tariff(
        folderOf({{"1.rst", "name=Nah\ndefault=(0.12, 240)\n"
                            "on (monday..friday) between (9:00..17:59) use (0.12, 90)\n"
                            "on (saturday, sunday) between () use (0.12, 150)\n"
                            "on (12/24, 12/31, easter-2, easter+1) between (21:00..4:59) use (0.12, 300)\n"},
                  {"2.rst", "name=Fern\ndefault=(0.12, 60)\n"
                            "on (monday..friday) between (9:00..17:59) use (0.12, 12)\n"
                            "on () between (18:00..23:59) use (0.12, 30)\n"}}));
    ASSERT_EQ(tariff.areaCount(), 2) << tariff.versionInfo();
    // The copy into a std::string makes EXPECT_EQ compare the text; on plain character pointers it
    // would compare addresses.
    const auto nameAt = [&tariff](const Moment& m) {
        return std::string(tariff.timeName(tariffTimeAt(tariff, m)));
    };
    EXPECT_EQ(nameAt({7, 12, 2026, kMon, false, 8, 0}), "Standard");
    EXPECT_EQ(nameAt({7, 12, 2026, kMon, false, 9, 0}), "Mo–Fr 09:00–18:00");
    EXPECT_EQ(nameAt({7, 12, 2026, kMon, false, 18, 0}), "Standard / täglich 18:00–24:00");
    EXPECT_EQ(nameAt({12, 12, 2026, kSat, false, 12, 0}), "Sa, So / Standard");
    EXPECT_EQ(nameAt({24, 12, 2026, kThu, false, 22, 0}),
              "24.12., 31.12. u. a. 21:00–05:00 / täglich 18:00–24:00");
    // 6 April 2026 is Easter Monday and so matches easter+1. 3:00 lies in the morning part of
    // 21:00..4:59, while no rule of the second area covers it.
    EXPECT_EQ(nameAt({6, 4, 2026, kMon, false, 3, 0}), "24.12., 31.12. u. a. 21:00–05:00 / Standard");
}

// Wrong arguments must give usable answers: an unknown index ends in -1, 0 or an empty string, not
// in a null pointer.
TEST(RulesTariff, UnknownIndexesGiveNoUnitAndEmptyNamesAndTheMinuteWrapsIntoTheDay) {
    const RulesTariff tariff =
        tariffOf("name=T\ndefault=(0.10, 60)\non () between (0:00..0:59) use (0.10, 10)\n");
    const int day = tariff.currentDay(7, 12, 2026, kMon, false);
    // 24:30 is taken as 0:30 of the same tariff day, inside the rule's hour. Hour -1 with minute
    // 30 is 30 minutes before midnight and becomes 23:30, where the default holds.
    EXPECT_EQ(tariff.unitLength(0, tariff.currentTime(day, 24, 30)), 1000);
    EXPECT_EQ(tariff.unitLength(0, tariff.currentTime(day, -1, 30)), 6000);
    EXPECT_EQ(tariff.currentTime(-1, 12, 0), -1);
    EXPECT_EQ(tariff.currentTime(30000, 12, 0), -1);
    EXPECT_EQ(tariff.unitLength(0, -1), 0);
    EXPECT_EQ(tariff.unitLength(1, 0), 0);
    EXPECT_STREQ(tariff.timeName(-1), "");
    EXPECT_STREQ(tariff.areaName(1), "");
    EXPECT_STREQ(tariff.dayName(-1), "");
    // Dates and weekdays that are none still find a tariff day.
    for (const Moment& m : {Moment{31, 2, 2026, kTue, false, 0, 30}, Moment{0, 0, 0, 0, false, 0, 30},
                            Moment{40, 13, -5, 9, true, 0, 30}}) {
        // The rule is for every day, so any tariff day that is found gives 1000 at 0:30. An answer
        // of -1 for these dates would give 0.
        EXPECT_EQ(unitAt(tariff, m), 1000) << describe(m);
    }
}

struct RefusalCase {
    const char* what;
    // A std::string and not a character pointer, because one case contains NUL bytes and is built
    // with its length of 10; a pointer would end the text at the first NUL.
    std::string text;     // the whole file
    // Only the beginning of the message has to be given. A fault in a line starts with ", Zeile N:
    // ", whereas a missing key belongs to no line and starts with ": ".
    const char* expected; // what the version text says after "abgelehnt: a.rst"
};

constexpr const char* kName = "name=T\n";
constexpr const char* kDefault = "default=(0.12, 60)\n";

std::string withHead(const std::string& line) {
    return std::string(kName) + kDefault + line + "\n";
}

TEST(RulesTariff, RefusesWhatTheInterfaceCannotChargeAndWhatDoesNotParseNamingTheLine) {
    const RefusalCase cases[] = {
        // What the interface cannot charge.
        {"a price per connection", withHead("per_connection=0.10"),
         ", Zeile 3: einen Preis je Verbindung (per_connection=0.10) kann Quendal nicht berechnen"},
        {"minimum costs", withHead("minimum_costs=0.5"),
         ", Zeile 3: Mindestkosten (minimum_costs=0.5) kann Quendal nicht berechnen"},
        {"flat initial costs", withHead("flat_init_costs=(0.74,180)"),
         ", Zeile 3: einen Pauschalpreis am Anfang (flat_init_costs=) kann Quendal nicht berechnen"},
        {"a price after the call's length", withHead("on () between () use (0.1, 72, 6000)"),
         ", Zeile 3: einen Preis nach der Dauer der Verbindung (dritter Wert in use) kann Quendal nicht "
         "berechnen"},
        {"a price of 0 in a rule", withHead("on (sunday) between () use (0, 60)"),
         ", Zeile 3: einen Preis von 0 kann Quendal nicht berechnen"},
        {"a price of 0 as the default", std::string(kName) + "default=(0.00, 60)\n",
         ", Zeile 2: einen Preis von 0 kann Quendal nicht berechnen"},
        {"a unit longer than 327.67 s", std::string(kName) + "default=(0.01, 600)\n",
         ", Zeile 2: 0,01 je 600,00 s: eine Einheit dauerte länger als 327,67 s"},
        {"prices without a unit price of exact units",
         std::string(kName) + "on (sunday) between () use (0.04, 60)\ndefault=(0.09, 60)\n",
         ", Zeile 3: 0,09 je 60,00 s: kein Preis je Einheit ergibt eine auf die Hundertstelsekunde genaue "
         "Einheit"},
        {"a price finer than a hundredth", withHead("on () between () use (0.125, 60)"),
         ", Zeile 3: der Preis 0.125 hat mehr als zwei Nachkommastellen"},
        {"a negative price", withHead("on () between () use (-0.12, 60)"),
         ", Zeile 3: ein negativer Preis (-0.12) kann nicht berechnet werden"},
        {"a duration of 0", withHead("on () between () use (0.12, 0)"),
         ", Zeile 3: die Dauer muss größer als 0 Sekunden sein, nicht 0"},
        {"a duration finer than a hundredth", withHead("on () between () use (0.12, 1.005)"),
         ", Zeile 3: die Dauer 1.005 ist genauer als eine Hundertstelsekunde"},
        // What does not parse.
        {"no name", kDefault, ": es fehlt name=, der Name des Tarifbereichs"},
        {"an empty name", std::string("name=\n") + kDefault, ", Zeile 1: name= ohne Namen"},
        {"no default", "name=T\non () between () use (0.12, 60)\n", ": es fehlt default=(PREIS, SEKUNDEN)"},
        {"a key given twice", withHead("name=U"), ", Zeile 3: name= steht schon in Zeile 1"},
        {"an unknown key", withHead("currency=DM"), ", Zeile 3: unbekannte Angabe „currency=“"},
        {"a line that is neither", withHead("monday 9:00 0.12"),
         ", Zeile 3: weder eine Angabe (name=…) noch eine Regel (on … between … use …)"},
        {"a currency position", withHead("currency_position=middle"),
         ", Zeile 3: currency_position= ist left oder right, nicht „middle“"},
        {"currency digits", withHead("currency_digits=two"), ", Zeile 3: currency_digits= ist die Zahl"},
        {"a price that is no number", withHead("on () between () use (zwölf, 60)"),
         ", Zeile 3: „zwölf“ ist keine Zahl"},
        {"a number too large", withHead("on () between () use (1234567890123, 60)"),
         ", Zeile 3: „1234567890123“ ist zu groß"},
        {"one value in use", withHead("on () between () use (0.12)"),
         ", Zeile 3: use verlangt einen Preis und eine Dauer in Sekunden"},
        {"a default without parentheses", std::string(kName) + "default=0.12, 60\n",
         ", Zeile 2: default= verlangt einen Preis und eine Dauer"},
        {"a weekday in German", withHead("on (montag) between () use (0.12, 60)"),
         ", Zeile 3: „montag“ ist kein Wochentag (monday … sunday), kein Datum MM/TT und nicht easter±N"},
        {"a date that does not exist", withHead("on (02/30) between () use (0.12, 60)"),
         ", Zeile 3: den Tag „02/30“ gibt es nicht"},
        {"a date in the German order", withHead("on (24.12.) between () use (0.12, 60)"),
         ", Zeile 3: „24.12.“ ist kein Wochentag"},
        {"a range of a weekday and a date", withHead("on (monday..12/24) between () use (0.12, 60)"),
         ", Zeile 3: „monday..12/24“: ein Bereich reicht von Wochentag zu Wochentag oder von Datum zu Datum"},
        {"an empty item", withHead("on (monday,,friday) between () use (0.12, 60)"),
         ", Zeile 3: leerer Eintrag in der Liste der Tage"},
        {"easter with a bad offset", withHead("on (easter*2) between () use (0.12, 60)"),
         ", Zeile 3: „easter*2“: nach easter folgt +N oder -N"},
        {"an hour that does not exist", withHead("on () between (0:00..24:00) use (0.12, 60)"),
         ", Zeile 3: die Uhrzeit „24:00“ gibt es nicht (der Tag endet um 23:59)"},
        {"a time without its range", withHead("on () between (9:00) use (0.12, 60)"),
         ", Zeile 3: „9:00“ ist keine Zeitspanne H:MM..H:MM"},
        {"a time that is none", withHead("on () between (9..17) use (0.12, 60)"),
         ", Zeile 3: „9“ ist keine Uhrzeit H:MM"},
        {"a rule without between", withHead("on (monday) use (0.12, 60)"),
         ", Zeile 3: eine Regel lautet on (TAGE) between (ZEITEN) use (PREIS, SEKUNDEN)"},
        {"a rule without its closing parenthesis", withHead("on (monday between () use (0.12, 60)"),
         ", Zeile 3: eine Regel lautet on (TAGE)"},
        {"something after the rule", withHead("on () between () use (0.12, 60) sonntags"),
         ", Zeile 3: nach use (…) folgt nichts mehr, hier „sonntags“"},
        {"bytes that are no text",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0",
                     10),
         ", Zeile 1: weder eine Angabe"},
        {"an empty file", "", ": es fehlt name="},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        const RulesTariff tariff = tariffOf(c.text);
        EXPECT_EQ(tariff.areaCount(), 0);
        const std::string version = tariff.versionInfo();
        const std::string expected =
            std::string("Tarifregeln aus TARIF/: keine Tarifbereiche; abgelehnt: a.rst") + c.expected;
        // Comparing a prefix of the expected length lets the table leave out the end of long
        // messages. A version text that is shorter is compared whole and fails, as substr() stops
        // at the end.
        EXPECT_EQ(version.substr(0, expected.size()), expected) << version;
    }
}

// Files are taken in order, and each has to fit those accepted before it. 2_ort.rst has another
// currency than 1_nah.rst. 3_fern.rst costs 0.07, which shares only the divisor 1 with 0.06, and 1
// s cannot be divided into seven exact units. Refused files leave no mark on the result: the price
// stays 6, which 0.12 fits as two units, and Mobil becomes area 1 without a gap.
TEST(RulesTariff, ARefusedFileIsLeftOutAndTheOthersStay) {
    const RulesTariff tariff(
        folderOf({{"1_nah.rst", "name=Nah\ncurrency_symbol=EUR\ndefault=(0.06, 60)\n"},
                  {"2_ort.rst", "name=Ort\ncurrency_symbol=DM\ndefault=(0.06, 60)\n"},
                  {"3_fern.rst", "name=Fern\ncurrency_symbol=EUR\ndefault=(0.07, 1)\n"},
                  {"4_mobil.rst", "name=Mobil\ncurrency_symbol=EUR\ndefault=(0.12, 30)\n"}}));
    ASSERT_EQ(tariff.areaCount(), 2);
    EXPECT_STREQ(tariff.areaName(0), "Nah");
    EXPECT_STREQ(tariff.areaName(1), "Mobil");
    EXPECT_EQ(tariff.pricePerUnit(), 6);
    EXPECT_STREQ(tariff.currency(), "EUR");
    EXPECT_STREQ(
        tariff.versionInfo(),
        "Tarifregeln aus TARIF/: 2 Tarifbereiche; abgelehnt: 2_ort.rst, Zeile 2: die Währung „DM“ ist nicht "
        "„EUR“ wie davor; abgelehnt: 3_fern.rst, Zeile 3: kein gemeinsamer Preis je Einheit mit den "
        "Tarifbereichen davor");
}

TEST(RulesTariff, AFolderWithoutUsableFilesGivesNoAreasAndSaysWhy) {
    // The state is not set here: a new RuleFolder starts out as Missing, and this case relies on
    // it.
    RuleFolder missing;
    missing.path = "/home/nutzer/quendal/TARIF";
    RuleFolder notAFolder = missing;
    notAFolder.state = RuleFolder::State::NotAFolder;
    const RuleFolder empty = folderOf({});
    RuleFolder unreadableFile = folderOf({});
    // A file that could not be read counts as refused, with the folder reader's reason in the
    // message. It is thus told apart from a folder without any .rst file, which is reported with
    // its path.
    unreadableFile.files.push_back({"a.rst", false, {}, "ist keine gewöhnliche Datei"});
    const std::pair<const RuleFolder*, const char*> cases[] = {
        {&missing, "keine Tarifbereiche (den Ordner /home/nutzer/quendal/TARIF gibt es nicht)"},
        {&notAFolder, "keine Tarifbereiche (/home/nutzer/quendal/TARIF ist kein Ordner)"},
        {&empty, "keine Tarifbereiche (keine .rst-Datei in /home/nutzer/quendal/TARIF)"},
        {&unreadableFile, "keine Tarifbereiche; abgelehnt: a.rst: ist keine gewöhnliche Datei"},
    };
    for (const auto& [folder, expected] : cases) {
        const RulesTariff tariff(*folder);
        EXPECT_EQ(std::string(tariff.versionInfo()), std::string("Tarifregeln aus TARIF/: ") + expected);
        EXPECT_EQ(tariff.areaCount(), 0);
        EXPECT_EQ(tariff.pricePerUnit(), 0);
        EXPECT_STREQ(tariff.currency(), "");
        // Even without areas the lookup yields a tariff time whose name can be shown. Its unit is
        // 0, as there is no area 0 to charge.
        const int time = tariff.currentTime(tariff.currentDay(7, 12, 2026, kMon, false), 12, 0);
        EXPECT_STREQ(tariff.timeName(time), "keine Tarifbereiche");
        EXPECT_EQ(tariff.unitLength(0, time), 0);
    }
}

// A valid file, changed at random: the tariff either takes it, with a unit at every moment, or refuses it
// naming a line of the file; it never crashes or hangs.
TEST(RulesTariff, ChangedFilesAreTakenOrRefusedNeverACrash) {
    const std::string valid =
        "name=Fern\ncurrency_symbol=DM\ndefault=(0.12, 60)\n"
        "on (monday..friday, 12/24..12/26, easter+1) between (9:00..17:59) use (0.24, 27)\n"
        "on (saturday, sunday) between (21:00..4:59) use (0.12, 150)\n"
        "per_connection=0\n";
    // The characters come from the format itself, so that many changes give text that is almost
    // valid and gets past the first checks. There is no CR among them, which keeps the count of
    // lines further down right.
    const std::string alphabet = "()., :+-/=#\n0123456789onusetwdayfrimbe";
    // The seed is fixed, and the standard prescribes the numbers of std::mt19937. Taking
    // remainders instead of using a distribution, whose results may differ between libraries,
    // makes a failing round come back in every run.
    std::mt19937 random(1996);
    for (int round = 0; round < 400; ++round) {
        std::string text = valid;
        // Rounds make one to four changes in turn: round 0 one, round 3 four. A change removes at
        // most three characters, so at most twelve go, and the text cannot become empty, which
        // would make the remainder by its size a division by zero.
        for (int change = 0; change <= round % 4; ++change) {
            const std::size_t at = random() % text.size();
            switch (random() % 3) {
            case 0:
                text.erase(at, 1 + random() % 3);
                break;
            case 1:
                text.insert(at, 1, alphabet[random() % alphabet.size()]);
                break;
            default:
                text.replace(at, 1, 1, alphabet[random() % alphabet.size()]);
            }
        }
        SCOPED_TRACE(text);
        const RulesTariff tariff = tariffOf(text);
        const std::string version = tariff.versionInfo();
        if (tariff.areaCount() == 0) {
            // Searching backwards from position 0 can only match at the very beginning, so this
            // tests for a prefix.
            ASSERT_EQ(version.rfind("Tarifregeln aus TARIF/: keine Tarifbereiche; abgelehnt: a.rst", 0), 0u)
                << version;
            const std::size_t line = version.find(", Zeile ");
            if (line != std::string::npos) {
                // The number starts 8 characters after the match, the length of ", Zeile ", and
                // stol() stops at the colon behind it. The newlines plus one are the highest line
                // number the text can have, also when its last line has no end. Messages about a
                // missing key have no line and skip this check.
                const long lines = std::count(text.begin(), text.end(), '\n') + 1;
                EXPECT_LE(std::stol(version.substr(line + 8)), lines) << version;
            }
            continue;
        }
        // The whole text is compared, so a file that was accepted must not be reported as refused
        // as well.
        EXPECT_EQ(version, "Tarifregeln aus TARIF/: 1 Tarifbereich");
        EXPECT_GT(tariff.pricePerUnit(), 0);
        for (int dayOfWeek = kSun; dayOfWeek <= kSat; ++dayOfWeek) {
            for (int hour = 0; hour < 24; ++hour) {
                // A gap between the rules would show here as 0, the answer for an unknown tariff
                // time. However the rules were changed, the default has to fill the hours they
                // leave open.
                EXPECT_GT(unitAt(tariff, {7 + dayOfWeek, 12, 2026, dayOfWeek, false, hour, 30}), 0);
            }
        }
    }
}

} // namespace
} // namespace quendal::rules
