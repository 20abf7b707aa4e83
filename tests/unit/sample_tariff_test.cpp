// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sample TARIF.DLL (Telekom tariff of 1996 with the revision of 1 July 1996), loaded as the program
// loads it and driven only through its ten entry points.

#include "platform/module_loader.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace quendal {
namespace {

// The values are the area indexes the library expects, counted from 0. The enum is unscoped and
// based on int16_t, so its names convert to the entry points' parameter type without a cast and
// can serve as loop bounds.
enum Area : std::int16_t { kCity, kRegio50, kRegio200, kFern };
// Sunday is 1 and Saturday 7, the range getCurrentDay understands; 0 and 8 lie just outside it and
// are tried in the last test.
enum DayOfWeek : std::int16_t { kSun = 1, kMon, kTue, kWed, kThu, kFri, kSat };

// The signatures must match the library's own, because resolve() casts a raw symbol address to
// them and neither compiler nor linker can notice a difference. A changed parameter list has to be
// changed on both sides together.
struct EntryPoints {
    const char* (*getVersionInfo)();
    const char* (*getAreaDesc)(std::int16_t);
    std::int16_t (*getAreasCount)();
    const char* (*getTimeDesc)(std::int16_t);
    // Takes the area first and the tariff time second, both int16_t, so swapped arguments still
    // compile. The result is the unit length in hundredths of a second, for example 1150 for 11.5
    // s, or 0 when either index is not listed.
    std::int16_t (*getDuration)(std::int16_t, std::int16_t);
    // Takes the tariff day from getCurrentDay, then hour and minute. The result is an index for
    // getDuration and getTimeDesc.
    std::int16_t (*getCurrentTime)(std::int16_t, std::int16_t, std::int16_t);
    // The arguments are day, month, year, day of the week and the holiday flag. The caller decides
    // whether a date is a holiday, and the result is an index for getDayDesc and getCurrentTime.
    std::int16_t (*getCurrentDay)(std::int16_t, std::int16_t, std::int16_t, std::int16_t, bool);
    std::int16_t (*getPfPerUnit)();
    const char* (*getCurrencyDesc)();
    const char* (*getDayDesc)(std::int16_t);
};

// The library is loaded once for the suite, while each test gets a fresh fixture whose SetUp looks
// the entry points up again. The tests then chain the calls: date to tariff day, tariff day and
// clock time to tariff time, tariff time and area to unit length.
class SampleTariff : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // A failed load leaves a null pointer here and is reported by SetUp, so the tests fail
        // with a message instead of dereferencing it.
        module_ = platform::SharedObjectLoader{}.load(QUENDAL_PROGRAM_DIR "/TARIF.DLL");
    }
    // Releasing the module ends the validity of the resolved addresses. By then the last fixture
    // that held them is gone.
    static void TearDownTestSuite() { module_.reset(); }

    void SetUp() override {
        // This must come before the lookups, since resolve() dereferences module_. A fatal failure
        // in SetUp also keeps the test body from running.
        ASSERT_NE(module_, nullptr) << "TARIF.DLL is missing from the program directory or cannot be loaded";
        // A failed ASSERT inside resolve() returns from resolve() alone, so the remaining lookups
        // still run and one test run reports each missing name. The body is skipped all the same.
        resolve("GetVersionInfo", tariff.getVersionInfo);
        resolve("GetAreaDesc", tariff.getAreaDesc);
        resolve("GetAreasCount", tariff.getAreasCount);
        resolve("GetTimeDesc", tariff.getTimeDesc);
        resolve("GetDuration", tariff.getDuration);
        resolve("GetCurrentTime", tariff.getCurrentTime);
        resolve("GetCurrentDay", tariff.getCurrentDay);
        resolve("GetPfPerUnit", tariff.getPfPerUnit);
        resolve("GetCurrencyDesc", tariff.getCurrencyDesc);
        resolve("GetDayDesc", tariff.getDayDesc);
    }

    // The function pointer type is deduced from the EntryPoints member passed in, so name and
    // member must be paired correctly by the caller. The return type has to be void because
    // ASSERT_NE returns without a value.
    template <typename Function> static void resolve(const char* name, Function& function) {
        function = reinterpret_cast<Function>(module_->symbol(name));
        ASSERT_NE(function, nullptr) << name << " is not exported";
    }

    // Valid only after the null check in SetUp has passed.
    static platform::Module& module() { return *module_; }

    // The tariff time the program would use: the tariff day at the date change, then the tariff time at
    // the minute change.
    std::int16_t tariffTimeAt(std::int16_t day, std::int16_t month, std::int16_t year, std::int16_t dayOfWeek,
                              bool holiday, std::int16_t hour, std::int16_t minute) const {
        // The library keeps the two steps apart, so the date is classified first and its index
        // handed on. For 2 January 1996 at 9:00 this ends in the tariff time named "Vormittag".
        return tariff.getCurrentTime(tariff.getCurrentDay(day, month, year, dayOfWeek, holiday), hour,
                                     minute);
    }

    // The braces set the pointers to null, so a name that was not resolved cannot hold a stray
    // address.
    EntryPoints tariff{};

  private:
    // Static so that the suite-level functions and each fixture share one loaded library; inline
    // so that it can be defined inside the class.
    static inline std::unique_ptr<platform::Module> module_;
};

TEST_F(SampleTariff, ExportsExactlyTheTenEntryPoints) {
    // SetUp has found all ten. The tables and rules behind them stay inside the library.
    for (const char* hidden :
         {"_ZN7quendal7tarif968areaNameEi", "_ZN7quendal7tarif9615chooseTariffDayEiiiib",
          "_ZN7quendal7tarif9616chooseTariffTimeEiii", "_ZN7quendal7tarif9610unitLengthEii"}) {
        // The strings are mangled C++ names, which encode namespace and parameter types. If one of
        // these functions is renamed or its parameters change, its string must follow, or the
        // lookup returns null for that reason alone and checks nothing.
        EXPECT_EQ(module().symbol(hidden), nullptr) << hidden;
    }
}

TEST_F(SampleTariff, DescribesTheTariffOf1996) {
    EXPECT_STREQ(tariff.getVersionInfo(), "Deutsche Telekom, Tarif 1996 (Stand 1.7.1996)");
    EXPECT_EQ(tariff.getPfPerUnit(), 12);
    EXPECT_STREQ(tariff.getCurrencyDesc(), "DM");
    // The count must agree with the Area enum, whose last value is 3; the names below are asked
    // for by these indexes.
    ASSERT_EQ(tariff.getAreasCount(), 4);
    EXPECT_STREQ(tariff.getAreaDesc(kCity), "City");
    EXPECT_STREQ(tariff.getAreaDesc(kRegio50), "Regio 50");
    EXPECT_STREQ(tariff.getAreaDesc(kRegio200), "Regio 200");
    EXPECT_STREQ(tariff.getAreaDesc(kFern), "Fern");
}

// One row holds the arguments of tariffTimeAt, the area, and the two results expected for them.
struct RateCase {
    std::int16_t day, month, year, dayOfWeek;
    bool holiday;
    std::int16_t hour, minute;
    Area area;
    // In hundredths of a second: 24000 is a unit of four minutes, 1150 one of 11.5 seconds.
    std::int16_t unitLength;
    const char* timeName;
};

// Builds the trace text that identifies a failing row. The first row reads "2.1.1996 (day of week
// 3) 0:0 area 1": minutes are not padded, and the area appears as its number.
std::string describe(const RateCase& c) {
    std::ostringstream text;
    text << c.day << '.' << c.month << '.' << c.year << " (day of week " << c.dayOfWeek << ")"
         << (c.holiday ? " holiday " : " ") << c.hour << ':' << c.minute << " area " << c.area;
    return text.str();
}

TEST_F(SampleTariff, ChargesTheUnitLengthOfDateTimeAndArea) {
    constexpr bool kHoliday = true;
    // Boundaries are tested in pairs, the last minute of one tariff time and the first of the
    // next, such as 8:59 "Freizeit" and 9:00 "Vormittag". Rows with the same clock time and
    // another date or flag show which rule wins: on 27 December 1996 at 10:00 the holiday flag
    // turns "Vormittag" into "Freizeit", and Saturday 28 December takes the weekend rate of 2150
    // for Fern, not 3600.
    const RateCase cases[] = {
        // 1 January 1996, Monday to Friday: every boundary.
        {2, 1, 1996, kTue, false, 0, 0, kRegio50, 6000, "Mondschein"}, // midnight
        {2, 1, 1996, kTue, false, 1, 59, kFern, 2500, "Mondschein"},
        {2, 1, 1996, kTue, false, 2, 0, kFern, 12000, "Nacht"},
        {2, 1, 1996, kTue, false, 4, 59, kCity, 24000, "Nacht"},
        {2, 1, 1996, kTue, false, 5, 0, kRegio200, 2150, "Freizeit"},
        {2, 1, 1996, kTue, false, 8, 59, kFern, 2000, "Freizeit"},
        {2, 1, 1996, kTue, false, 9, 0, kFern, 1150, "Vormittag"},
        {2, 1, 1996, kTue, false, 11, 59, kRegio200, 1200, "Vormittag"},
        {2, 1, 1996, kTue, false, 12, 0, kRegio200, 1350, "Nachmittag"},
        {2, 1, 1996, kTue, false, 17, 59, kRegio50, 3000, "Nachmittag"},
        {2, 1, 1996, kTue, false, 18, 0, kRegio50, 4500, "Freizeit"},
        {2, 1, 1996, kTue, false, 20, 59, kCity, 15000, "Freizeit"},
        {2, 1, 1996, kTue, false, 21, 0, kCity, 24000, "Mondschein"},
        {2, 1, 1996, kTue, false, 23, 59, kFern, 2500, "Mondschein"},
        {28, 6, 1996, kFri, false, 10, 0, kRegio50, 2600, "Vormittag"},
        // 1 January 1996, weekend and holidays: Freizeit 05-21, Mondschein 21-05.
        {6, 1, 1996, kSat, false, 2, 0, kFern, 2500, "Mondschein"},
        {6, 1, 1996, kSat, false, 4, 59, kRegio200, 3000, "Mondschein"},
        {6, 1, 1996, kSat, false, 5, 0, kFern, 2000, "Freizeit"},
        {6, 1, 1996, kSat, false, 12, 0, kRegio200, 2150, "Freizeit"},
        {6, 1, 1996, kSat, false, 20, 59, kCity, 15000, "Freizeit"},
        {6, 1, 1996, kSat, false, 21, 0, kRegio50, 6000, "Mondschein"},
        {8, 4, 1996, kMon, kHoliday, 10, 0, kFern, 2000, "Freizeit"}, // Ostermontag
        {8, 4, 1996, kMon, kHoliday, 3, 0, kCity, 24000, "Mondschein"},
        {30, 6, 1996, kSun, false, 23, 59, kRegio200, 3000, "Mondschein"},
        {30, 6, 1996, kSun, kHoliday, 10, 0, kFern, 2000, "Freizeit"},
        {31, 12, 1995, kSun, false, 10, 0, kRegio200, 2150, "Freizeit"}, // before 1996: the 1996 rates
        {27, 12, 1995, kWed, false, 10, 0, kFern, 1150, "Vormittag"},
        // 1 July 1996, Monday to Friday.
        {1, 7, 1996, kMon, false, 0, 0, kRegio200, 3600, "Mondschein"},
        {1, 7, 1996, kMon, false, 9, 0, kFern, 1200, "Vormittag"},
        {2, 7, 1996, kTue, false, 11, 59, kRegio200, 1300, "Vormittag"},
        {2, 7, 1996, kTue, false, 12, 0, kFern, 1350, "Nachmittag"},
        {2, 7, 1996, kTue, false, 17, 59, kRegio200, 1400, "Nachmittag"},
        {2, 7, 1996, kTue, false, 18, 0, kFern, 2150, "Freizeit"},
        {2, 7, 1996, kTue, false, 5, 0, kRegio200, 2250, "Freizeit"},
        {2, 7, 1996, kTue, false, 2, 0, kRegio200, 12000, "Nacht"},
        {2, 7, 1996, kTue, false, 9, 0, kCity, 9000, "Vormittag"},
        {8, 7, 1996, kMon, false, 2, 0, kFern, 12000, "Nacht"},
        // 1 July 1996, weekend.
        {6, 7, 1996, kSat, false, 2, 0, kFern, 3000, "Mondschein"},
        {6, 7, 1996, kSat, false, 5, 0, kRegio200, 2250, "Freizeit"},
        {6, 7, 1996, kSat, false, 21, 0, kRegio200, 3600, "Mondschein"},
        {30, 3, 1997, kSun, false, 10, 0, kRegio200, 2250, "Freizeit"},
        // Holiday rate from 1 July 1996, on a weekday and on a Sunday (Ostersonntag).
        {3, 10, 1996, kThu, kHoliday, 4, 59, kCity, 24000, "Mondschein"},
        {3, 10, 1996, kThu, kHoliday, 5, 0, kCity, 15000, "Freizeit"},
        {3, 10, 1996, kThu, kHoliday, 10, 0, kFern, 3600, "Freizeit"},
        {3, 10, 1996, kThu, kHoliday, 20, 59, kRegio50, 4500, "Freizeit"},
        {3, 10, 1996, kThu, kHoliday, 21, 0, kRegio50, 6000, "Mondschein"},
        {3, 10, 1996, kThu, kHoliday, 21, 0, kRegio200, 3600, "Mondschein"},
        {30, 3, 1997, kSun, kHoliday, 10, 0, kRegio200, 3600, "Freizeit"},
        {26, 12, 1996, kThu, kHoliday, 10, 0, kFern, 3600, "Freizeit"},
        {26, 12, 1996, kThu, false, 10, 0, kFern, 1200, "Vormittag"}, // not listed as a holiday
        // Working days 27 to 30 December from 1996.
        {27, 12, 1996, kFri, false, 2, 0, kFern, 12000, "Nacht"},
        {27, 12, 1996, kFri, false, 5, 0, kRegio200, 3600, "Freizeit"},
        {27, 12, 1996, kFri, false, 9, 0, kCity, 9000, "Vormittag"},
        {27, 12, 1996, kFri, false, 10, 0, kFern, 3600, "Vormittag"},
        {27, 12, 1996, kFri, false, 12, 0, kRegio50, 3600, "Nachmittag"},
        {27, 12, 1996, kFri, false, 18, 0, kRegio50, 4500, "Freizeit"},
        {27, 12, 1996, kFri, false, 21, 0, kRegio200, 3600, "Mondschein"},
        {27, 12, 1996, kFri, kHoliday, 10, 0, kFern, 3600, "Freizeit"},
        {28, 12, 1996, kSat, false, 10, 0, kFern, 2150, "Freizeit"},
        {30, 12, 1996, kMon, false, 10, 0, kRegio50, 3600, "Vormittag"},
        {31, 12, 1996, kTue, false, 10, 0, kFern, 1200, "Vormittag"},
        // Later years keep the last rates.
        {29, 12, 1997, kMon, false, 12, 0, kFern, 3600, "Nachmittag"},
        {29, 12, 2026, kTue, false, 10, 0, kFern, 3600, "Vormittag"},
        {1, 7, 2026, kWed, false, 10, 0, kFern, 1200, "Vormittag"},
        {26, 12, 2026, kSat, kHoliday, 10, 0, kRegio200, 3600, "Freizeit"},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(describe(c));
        // The index itself is not compared with a number, so these rows do not depend on how the
        // library orders its tariff times.
        const std::int16_t time =
            tariffTimeAt(c.day, c.month, c.year, c.dayOfWeek, c.holiday, c.hour, c.minute);
        // Unit and name are both needed, because one name covers several rates: "Freizeit" to Fern
        // is 2150 on a weekend from July 1996 but 3600 on a holiday. EXPECT lets the remaining
        // rows run after a mismatch.
        EXPECT_EQ(tariff.getDuration(c.area, time), c.unitLength);
        EXPECT_STREQ(tariff.getTimeDesc(time), c.timeName);
    }
}

TEST_F(SampleTariff, NamesTheTariffDays) {
    struct DayCase {
        std::int16_t day, month, year, dayOfWeek;
        bool holiday;
        const char* name;
    };
    // The two rows for 6 July 1996 differ only in the flag and show that a holiday takes
    // precedence over the weekend. The first two rows lie before the July revision and carry its
    // last day in their names.
    const DayCase cases[] = {
        {30, 6, 1996, kSun, false, "Wochenende/Feiertag bis 30.6.1996"},
        {28, 6, 1996, kFri, false, "Werktag bis 30.6.1996"},
        {1, 7, 1996, kMon, false, "Werktag"},
        {6, 7, 1996, kSat, false, "Wochenende"},
        {6, 7, 1996, kSat, true, "Feiertag"},
        {27, 12, 1996, kFri, false, "Werktag 27.–30.12."},
    };
    for (const DayCase& c : cases) {
        EXPECT_STREQ(tariff.getDayDesc(tariff.getCurrentDay(c.day, c.month, c.year, c.dayOfWeek, c.holiday)),
                     c.name)
            << c.day << '.' << c.month << '.' << c.year;
    }
}

// Every tariff time that any tariff day reaches at any minute has a name and a unit length in every area.
TEST_F(SampleTariff, EveryReachableTariffTimeHasAUnitInEveryArea) {
    int days = 0;
    // The loop finds the number of tariff days by itself: it relies on indexes that run from 0
    // without a gap and on an empty description for the first index past the end.
    for (std::int16_t day = 0; *tariff.getDayDesc(day) != '\0'; ++day, ++days) {
        for (std::int16_t minute = 0; minute < 24 * 60; ++minute) {
            // Splits the minute of the day into the two arguments, so 1439 becomes 23 and 59.
            const std::int16_t time = tariff.getCurrentTime(day, static_cast<std::int16_t>(minute / 60),
                                                            static_cast<std::int16_t>(minute % 60));
            // ASSERT stops at the first gap; a missing name would otherwise be reported again for
            // each minute that reaches it.
            ASSERT_STRNE(tariff.getTimeDesc(time), "") << "day " << day << " minute " << minute;
            for (std::int16_t area = kCity; area <= kFern; ++area) {
                ASSERT_GT(tariff.getDuration(area, time), 0) << "day " << day << " minute " << minute;
            }
        }
    }
    // Without this count the test would also pass if the first description were empty and the loop
    // had checked nothing.
    EXPECT_EQ(days, 6);
}

TEST_F(SampleTariff, TenMinuteFernCallInTheMorningOfJanuary1996Costs636Pfennig) {
    // One unit length serves for the whole call, because from 9:00 to 9:10 the tariff time stays
    // "Vormittag", which lasts until 12:00.
    const std::int16_t unit = tariff.getDuration(kFern, tariffTimeAt(2, 1, 1996, kTue, false, 9, 0));
    // Ten minutes are 60000 hundredths of a second. With a unit of 1150 the integer division gives
    // 52 units that ran out, and the one at connect makes 53; at 12 Pf each that is 636.
    const int units = 60000 / unit + 1; // one unit at connect, one more each time a unit runs out
    EXPECT_EQ(units, 53);
    EXPECT_EQ(units * tariff.getPfPerUnit(), 636);
}

TEST_F(SampleTariff, UnknownIndexesGiveNoUnitAndEmptyNames) {
    // A listed time is needed here so that a result of 0 can come only from the area.
    const std::int16_t listedTime = tariffTimeAt(2, 7, 1996, kTue, false, 10, 0);
    // 4 is the first index after kFern; the other values are -1 and the two ends of the int16_t
    // range.
    for (const std::int16_t area : {-1, 4, 32767, -32768}) {
        EXPECT_EQ(tariff.getDuration(area, listedTime), 0) << "area " << area;
        EXPECT_STREQ(tariff.getAreaDesc(area), "") << "area " << area;
    }
    // Here the area is a listed one, so the 0 comes from the time index.
    for (const std::int16_t time : {-1, 17, 32767, -32768}) {
        EXPECT_EQ(tariff.getDuration(kCity, time), 0) << "time " << time;
        EXPECT_STREQ(tariff.getTimeDesc(time), "") << "time " << time;
    }
    // 6 is the first index past the six tariff days.
    for (const std::int16_t day : {-1, 6, 32767}) {
        EXPECT_STREQ(tariff.getDayDesc(day), "") << "day " << day;
    }
}

// The program never passes these; the library still answers with a listed tariff time or day.
TEST_F(SampleTariff, OutOfRangeArgumentsAreWrappedOrTakenAsAWerktag) {
    // The two reference days come from valid dates after the July revision. The results below are
    // compared with theirs, not with fixed numbers.
    const std::int16_t werktag = tariff.getCurrentDay(2, 7, 1996, kTue, false);
    const std::int16_t wochenende = tariff.getCurrentDay(6, 7, 1996, kSat, false);
    // Hour and minute count as minutes since midnight, wrapped into the day.
    EXPECT_EQ(tariff.getCurrentTime(werktag, 24, 0), tariff.getCurrentTime(werktag, 0, 0));
    // 8 * 60 + 60 is 540 minutes, the same as 9:00. The carry matters because "Vormittag" begins
    // there.
    EXPECT_EQ(tariff.getCurrentTime(werktag, 8, 60), tariff.getCurrentTime(werktag, 9, 0));
    // One minute before midnight wraps to 1439 of the same tariff day; the day is not set back.
    EXPECT_EQ(tariff.getCurrentTime(werktag, 0, -1), tariff.getCurrentTime(werktag, 23, 59));
    // -240 minutes become 1200, which is 20:00. The C++ remainder keeps the sign of the dividend,
    // so a negative total needs a further 1440 to land in the day.
    EXPECT_EQ(tariff.getCurrentTime(werktag, -4, 0), tariff.getCurrentTime(werktag, 20, 0));
    // 2700 minutes less 1440 are 1260, exactly 21:00, where the weekend changes from "Freizeit" to
    // "Mondschein".
    EXPECT_EQ(tariff.getCurrentTime(wochenende, 45, 0), tariff.getCurrentTime(wochenende, 21, 0));
    // An unknown tariff day counts as a Werktag of the rates from 1 July 1996.
    for (const std::int16_t day : {-1, 6, 32767, -32768}) {
        // At 10:00 a working day is in "Vormittag" while a weekend is in "Freizeit", so the hour
        // tells the fallback to a Werktag from one to a weekend.
        EXPECT_EQ(tariff.getCurrentTime(day, 10, 0), tariff.getCurrentTime(werktag, 10, 0)) << "day " << day;
    }
    for (const std::int16_t extreme : {32767, -32768}) {
        // 32767 hours and 32767 minutes make 1998787 minutes, far beyond int16_t, so the sum needs
        // a wider type. Which tariff time results is left open; it only has to be a listed one.
        EXPECT_GT(tariff.getDuration(kFern, tariff.getCurrentTime(extreme, extreme, extreme)), 0);
    }
    // A day of the week outside 1 to 7 counts as Monday to Friday; a date that does not exist is still
    // placed before or after 1 July 1996.
    EXPECT_EQ(tariff.getCurrentDay(2, 7, 1996, 0, false), werktag);
    EXPECT_EQ(tariff.getCurrentDay(2, 7, 1996, 8, false), werktag);
    // 31 February is placed by its month, before July.
    EXPECT_STREQ(tariff.getDayDesc(tariff.getCurrentDay(31, 2, 1996, kMon, false)), "Werktag bis 30.6.1996");
    // Month 13 places this date after 1 July although its day is 0.
    EXPECT_STREQ(tariff.getDayDesc(tariff.getCurrentDay(0, 13, 1996, kMon, false)), "Werktag");
    // For the extreme values only a non-empty name is required, which means that the index
    // returned is a listed tariff day.
    EXPECT_STRNE(tariff.getDayDesc(tariff.getCurrentDay(-32768, -32768, -32768, -32768, true)), "");
    EXPECT_STRNE(tariff.getDayDesc(tariff.getCurrentDay(32767, 32767, 32767, 32767, false)), "");
}

} // namespace
} // namespace quendal
