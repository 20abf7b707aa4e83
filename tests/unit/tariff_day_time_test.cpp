// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tariff day and time with the holiday list, through the running program and its tick.

#include "store/holiday_list.h"
#include "store/profile.h"
#include "support/charging_fixture.h"

#include <array>
#include <optional>

namespace quendal::testing {
namespace {

using DayQuestion = FakeTariff::DayQuestion;
using TimeQuestion = std::array<int, 3>; // tariff day, hour, minute

// Records what the program asks the tariff library. The fake keeps the day questions itself, while
// the time questions are collected here by the callback, so a test can compare counts before and
// after a tick and look at the last question with back().
class TariffDayTime : public ChargingTest {
  protected:
    TariffDayTime() {
        // Tariff time = tariff day, so the label shows which day the library answered.
        fakeTariff().currentTime = [this](std::int16_t day, std::int16_t hour, std::int16_t minute) {
            timeQuestions.push_back({day, hour, minute});
            // The answer picks the name in timeNames: day 0 shows "Werktagstarif", day 1
            // "Feiertagstarif". A time question asked with an outdated day therefore shows up in
            // the label.
            return day;
        };
        fakeTariff().timeNames = {"Werktagstarif", "Feiertagstarif"};
    }
    std::vector<DayQuestion>& dayQuestions() { return fakeTariff().dayQuestions; }
    ui::SettingsDialog& settings() { return program().settingsDialog(); }

    std::vector<TimeQuestion> timeQuestions;
};

// The weekday number of 19.12.1996, the date the tests start on. The following Friday is 6 and
// Saturday 7.
constexpr std::int16_t kThursday = 5;

TEST_F(TariffDayTime, WithoutAPortTheFirstTickAsksForTheTariffDayAndTimeAndDoesNothingElse) {
    clock.set(at(14, 3, 0));
    ASSERT_EQ(program().start(), core::Program::StartResult::Running);
    // The settings load switched the holidays on, which asked with the list still empty and the time
    // still at 0:00.
    EXPECT_EQ(dayQuestions(), (std::vector<DayQuestion>{{19, 12, 1996, kThursday, false}}));
    EXPECT_EQ(timeQuestions, (std::vector<TimeQuestion>{{0, 0, 0}}));

    tick();
    // The start asked once and the tick once more, now that the list is loaded and the clock reads
    // 14:03.
    EXPECT_EQ(dayQuestions().size(), 2u);
    EXPECT_EQ(timeQuestions.back(), (TimeQuestion{0, 14, 3}));
    EXPECT_EQ(cost().Tariflabel.text(), "Werktagstarif");
    EXPECT_EQ(cost().RestZeitLabel.text(), "");
    EXPECT_EQ(cost().Onlinetimelabel.text(), "");
}

TEST_F(TariffDayTime, TheTariffTimeIsAskedForAtEachNewMinuteAndAfterEveryJumpOfTheClock) {
    running();
    const LocalDate friday = encodeDate(1996, 12, 20);
    struct Step {
        LocalDateTime moment;
        bool dayAsked, timeAsked;
    };
    // The steps build on each other, each compared with the moment before it, so their order
    // matters. From 14:04 to 15:04 the minute number is unchanged, yet the time is asked again;
    // comparing minutes alone would miss that. A new date asks for both day and time.
    const Step steps[] = {
        {at(14, 3, 0), true, true}, // the first tick
        {at(14, 3, 0, 200), false, false},
        {at(14, 3, 59, 800), false, false},
        {at(14, 4, 0), false, true},
        {at(15, 4, 0, 500), false, true},            // set an hour on: the same minute
        {friday + encodeTime(15, 4, 1), true, true}, // set a day on: the same minute
        {friday + encodeTime(23, 59, 59, 900), false, true},
        {friday + std::chrono::days(1) + encodeTime(0, 0, 0, 100), true, true}, // midnight
    };
    for (const Step& s : steps) {
        // Counted anew for each step, so that the questions of the start and of earlier steps do
        // not matter.
        const std::size_t days = dayQuestions().size();
        const std::size_t times = timeQuestions.size();
        tickAt(s.moment);
        EXPECT_EQ(dayQuestions().size() - days, s.dayAsked ? 1u : 0u) << decodeTime(s.moment).hour;
        EXPECT_EQ(timeQuestions.size() - times, s.timeAsked ? 1u : 0u) << decodeTime(s.moment).hour;
    }
    // The last step is Friday plus one day, hence Saturday the 21st, weekday 7, at 0:00.
    EXPECT_EQ(dayQuestions().back(), (DayQuestion{21, 12, 1996, 7, false}));
    EXPECT_EQ(timeQuestions.back(), (TimeQuestion{0, 0, 0}));
}

TEST_F(TariffDayTime, AtMidnightTheNewDayIsAskedForBeforeTheTariffTime) {
    // Only the 20th is listed, so the tariff day goes from 0 to 1 exactly at midnight. Were the
    // time asked first, its question would be {0, 0, 0} and the label would still show the working
    // day's tariff.
    writeFile(home / "FEIERTAG.LST", "20.12      Testtag\r\n");
    running();
    tickAt(at(23, 59, 59, 900));
    EXPECT_EQ(cost().Tariflabel.text(), "Werktagstarif");
    tickAt(encodeDate(1996, 12, 20) + encodeTime(0, 0, 0, 100));
    EXPECT_EQ(dayQuestions().back(), (DayQuestion{20, 12, 1996, 6, true}));
    EXPECT_EQ(timeQuestions.back(), (TimeQuestion{1, 0, 0}));
    EXPECT_EQ(cost().Tariflabel.text(), "Feiertagstarif");
}

TEST_F(TariffDayTime, TheHolidayListDecidesWhetherTodayIsAHoliday) {
    using Order = platform::RegionalSettings::DateOrder;
    platform::RegionalSettings monthFirst = platform::RegionalSettings::german();
    monthFirst.dateOrder = Order::MonthDayYear;
    monthFirst.dateSeparator = '/';
    struct Case {
        const char* name;
        platform::RegionalSettings regional;
        const char* file;
        std::optional<bool> holiday; // nothing: the line is reported and the day not asked for
        const char* reported;
    };
    const auto german = platform::RegionalSettings::german();
    // The date field is the first ten characters of a line, which is why the report for "24.12.96
    // Heiligabend" quotes '24.12.96 H' and why the short form is padded before its text. A match
    // does not end the reading: a bad line further down is still reported. Lines may end in CR LF,
    // LF or CR alone.
    const Case cases[] = {
        {"this date", german, "19.12.1996 Testtag\r\n", true, ""},
        {"every year", german, "19.12      Testtag\r\n", true, ""},
        {"other year", german, "19.12.1997 Testtag\r\n", false, ""},
        {"other day", german, "18.12      Testtag\n", false, ""},
        {"empty lines are no dates", german, "\r\n\r\n18.12\r\n\r\n", false, ""},
        {"two matches", german, "19.12\r19.12.1996\r", true, ""},
        {"a bad line after a match", german, "19.12\r\n24.12.96 Heiligabend\r\n", std::nullopt,
         "'24.12.96 H' ist kein gültiges Datum"},
        {"the regional order", monthFirst, "12/19/1996 Testtag\r\n", true, ""},
        {"the German form under another order", monthFirst, "19.12.1996 Testtag\r\n", true, ""},
        {"a date in neither form", monthFirst, "19/12/1996 Testtag\r\n", std::nullopt,
         "'19/12/1996' ist kein gültiges Datum"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The regional settings and the list must be in place before running() starts the program.
        // The dialogs are emptied so that the count below covers this case alone.
        regional = c.regional;
        writeFile(home / "FEIERTAG.LST", c.file);
        dialogs = ScriptedDialogs{};
        running();
        // Taken after the start, which has already asked once with the list still empty.
        const std::size_t asked = dayQuestions().size();
        const std::int16_t dayBefore = meter().dayIndex;
        tickAt(at(14, 3, 0));
        if (c.holiday) {
            EXPECT_TRUE(dialogs.shown().empty());
            ASSERT_EQ(dayQuestions().size(), asked + 1);
            EXPECT_EQ(dayQuestions().back().holiday, *c.holiday);
            EXPECT_EQ(meter().dayIndex, *c.holiday ? 1 : 0);
        } else {
            ASSERT_EQ(dialogs.shown().size(), 1u);
            EXPECT_EQ(dialogs.shown()[0].text, c.reported);
            EXPECT_EQ(dialogs.shown()[0].caption, "Fehler");
            // A bad line leaves the question unasked, so the meter keeps the tariff day it had.
            EXPECT_EQ(dayQuestions().size(), asked);
            EXPECT_EQ(meter().dayIndex, dayBefore);
        }
        // Ends this case's program, so that the next running() begins with the next case's
        // settings and list.
        resetProgram();
    }
}

TEST_F(TariffDayTime, ABadLineIsReportedOncePerDateChangeAndPerSwitch) {
    writeFile(home / "FEIERTAG.LST", "19.12.1996\r\nWeihnachten\r\n");
    running();
    // Five ticks on the same date give one report: a failed reading counts as done for that date
    // and is not tried again at the next tick. Otherwise a dialog would come up at every tick.
    for (int i = 0; i < 5; ++i) {
        tickAt(at(14, 3, i));
    }
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "'Weihnachte' ist kein gültiges Datum");
    // The new date reads the list again, so the same bad line is reported a second time.
    tickAt(encodeDate(1996, 12, 20) + encodeTime(0, 0, 1));
    EXPECT_EQ(dialogs.shown().size(), 2u);
    settings().FeierTagCheck.setChecked(false); // off: the list is not read
    EXPECT_EQ(dialogs.shown().size(), 2u);
    settings().FeierTagCheck.setChecked(true);
    EXPECT_EQ(dialogs.shown().size(), 3u);
}

TEST_F(TariffDayTime, SwitchingTheHolidaysAsksAgainAtOnceAndRenewsTheTariffTime) {
    writeFile(home / "FEIERTAG.LST", "19.12      Testtag\r\n");
    running();
    tickAt(at(14, 3, 0));
    EXPECT_TRUE(settings().FeierTagCheck.enabled());
    EXPECT_TRUE(settings().Feiertagsliste.enabled());
    EXPECT_EQ(cost().Tariflabel.text(), "Feiertagstarif");

    settings().FeierTagCheck.setChecked(false);
    EXPECT_FALSE(dayQuestions().back().holiday);
    // No tick has passed since the switch and the minute is still 14:03, so this question comes
    // from the switch itself. Without it the label would show the holiday tariff until the next
    // minute.
    EXPECT_EQ(timeQuestions.back(), (TimeQuestion{0, 14, 3}));
    EXPECT_EQ(cost().Tariflabel.text(), "Werktagstarif");
    EXPECT_FALSE(settings().Feiertagsliste.enabled());

    settings().FeierTagCheck.setChecked(true);
    EXPECT_TRUE(dayQuestions().back().holiday);
    EXPECT_EQ(cost().Tariflabel.text(), "Feiertagstarif");
    EXPECT_TRUE(settings().Feiertagsliste.enabled());
}

TEST_F(TariffDayTime, WithoutAReadableHolidayListTheHolidaysStayOffForTheRun) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> spoil;
        std::string_view text;
    };
    const Case cases[] = {
        {"missing", [](const std::filesystem::path& file) { std::filesystem::remove(file); },
         store::kHolidayFileMissingText},
        {"a directory",
         [](const std::filesystem::path& file) {
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
         },
         store::kHolidayFileUnreadableText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also clears the settings file, where the case before left the holidays switched off;
        // this case would then start with them off and report nothing.
        std::filesystem::remove_all(home.path());
        std::filesystem::create_directories(home.path());
        c.spoil(home / "FEIERTAG.LST");
        dialogs = ScriptedDialogs{};
        core::Program& p = running();
        // The report comes at the start, before any tick.
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, c.text);
        EXPECT_EQ(dialogs.shown()[0].caption, "Quendal - Fehler");
        EXPECT_EQ(dialogs.shown()[0].icon, platform::DialogIcon::Warning);
        EXPECT_EQ(dialogs.shown()[0].buttons, platform::DialogButtons::Ok);
        EXPECT_FALSE(settings().FeierTagCheck.checked());
        EXPECT_FALSE(settings().FeierTagCheck.enabled());
        EXPECT_FALSE(settings().Feiertagsliste.enabled());
        EXPECT_EQ(settings().Feiertagsliste.count(), 0);
        tickAt(at(14, 3, 0));
        EXPECT_FALSE(dayQuestions().back().holiday);
        EXPECT_TRUE(p.costWindow().close());
        // Switching off for want of a list is stored like the user's own choice, and the second
        // run below starts from this 0.
        EXPECT_EQ(profile::readString(iniPath(), "Options", "FestivalsDetect", ""), "0");
        resetProgram();

        // The list is back, but the holidays stay off until the user switches them on.
        std::filesystem::remove_all(home / "FEIERTAG.LST");
        writeFile(home / "FEIERTAG.LST", "19.12      Testtag\r\n");
        running();
        // The dialogs were not emptied since the first run, so the one shown is still that run's
        // warning: neither its tick nor the second start added another.
        EXPECT_EQ(dialogs.shown().size(), 1u);
        EXPECT_FALSE(settings().FeierTagCheck.checked());
        EXPECT_TRUE(settings().FeierTagCheck.enabled());
        // The list is loaded into the dialog even while the holidays are off, so switching them on
        // takes effect without a restart.
        EXPECT_EQ(settings().Feiertagsliste.items(), (std::vector<std::string>{"19.12      Testtag"}));
        tickAt(at(14, 3, 0));
        EXPECT_FALSE(dayQuestions().back().holiday);
        settings().FeierTagCheck.setChecked(true);
        EXPECT_TRUE(dayQuestions().back().holiday);
        resetProgram();
    }
}

} // namespace
} // namespace quendal::testing
