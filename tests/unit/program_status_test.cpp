// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The running program's answer to quendal --status: given from the meter as it stands, in each phase of a
// call, and only while the program runs.

#include "support/program_fixture.h"

namespace quendal::testing {
namespace {

using Format = platform::SingleInstance::StatusFormat;

class ProgramStatus : public ProgramTest {
  protected:
    std::optional<std::string> status(Format format = Format::Line) {
        EXPECT_TRUE(instance.statusHandler) << "the program answers status requests";
        return instance.statusHandler ? instance.statusHandler(format) : std::nullopt;
    }
};

TEST_F(ProgramStatus, FollowsTheMeterThroughACall) {
    ports.words = {0x3F8, 0, 0, 0};
    writeFile(iniPath(), "[Options]\r\nCOM-Port=1\r\n[Values]\r\nTotal=1380\r\nSince=01.12.96\r\n");
    core::Program& p = program();
    ASSERT_EQ(p.start(), core::Program::StartResult::Running);
    p.showCostWindow();
    EXPECT_EQ(status(), "Offline  Gesamt DM  13,80 seit 01.12.96");

    ui::CostWindow& cost = p.costWindow();
    cost.StartStopButton.click();
    clock.advanceSeconds(1.2);
    cost.Timer.fire();
    ASSERT_TRUE(p.meter().selectionPending);
    EXPECT_EQ(status(), "Auswahl  noch 4 Sek."); // 3.8 s of the 5 s are left, as the OK button shows
    EXPECT_EQ(p.selectionWindow().OKButton.caption(), "&OK in 4 Sek.");

    clock.advanceSeconds(4.0);
    cost.Timer.fire(); // the selection's deadline has passed: the first unit of "Zone 1" (90 s) is charged
    ASSERT_FALSE(p.meter().selectionPending);
    clock.advanceSeconds(100); // 105.2 s in: the second unit, due at 90 s, is charged by this tick
    cost.Timer.fire();
    const MeterState& m = p.meter();
    ASSERT_EQ(m.currentAmount, 24);
    EXPECT_EQ(status(), "Online 00:01:45  DM   0,24  nächste Einheit in 01:15  Zone 1");
    EXPECT_EQ(cost.RestZeitLabel.text(), "75 s");
    const std::optional<std::string> json = status(Format::Json);
    ASSERT_TRUE(json.has_value());
    EXPECT_NE(json->find(R"("state":"online","online_seconds":105,"amount":24,"amount_text":"0,24")"),
              std::string::npos)
        << *json;
    EXPECT_NE(json->find(R"("next_unit_seconds":75,"unit_seconds":90,)"), std::string::npos) << *json;
    EXPECT_NE(json->find(R"("tariff_area":"Zone 1","tariff_time":"Tarif A",)"), std::string::npos) << *json;
    EXPECT_NE(
        json->find(R"("total":1404,"total_text":"14,04","since":"1996-12-01","since_text":"01.12.96"})"),
        std::string::npos)
        << *json;

    cost.StartStopButton.click();
    EXPECT_EQ(status(), "Offline  Gesamt DM  14,04 seit 01.12.96");
    EXPECT_EQ(m.totalAmount, 1404);
}

// Start-up determines the tariff time for midnight (the settings load switches the holidays on before the
// first tick has read the time); the status tells the one in force from the moment start-up has completed,
// and the first tick still asks for the tariff day and time.
TEST_F(ProgramStatus, TellsTheTariffTimeInForceAlsoBeforeTheFirstTick) {
    FakeTariff& tariff = fakeTariff();
    tariff.currentTime = [](std::int16_t day, std::int16_t hour, std::int16_t) {
        return static_cast<std::int16_t>(day == 1 ? 3 : hour < 8 ? 0 : hour < 18 ? 1 : 2);
    };
    tariff.timeNames = {"Mondschein", "Vormittag", "Abend", "Feiertag"};
    struct Case {
        const char* name;
        const char* holidays;
        LocalDateTime now;
        const char* tariffTime;
    };
    const Case cases[] = {
        {"afternoon", "", encodeDate(1996, 12, 19) + encodeTime(14, 3, 0), "Vormittag"},
        {"evening", "", encodeDate(1996, 12, 19) + encodeTime(20, 0, 0), "Abend"},
        {"a holiday", "19.12      Testtag\r\n", encodeDate(1996, 12, 19) + encodeTime(14, 3, 0), "Feiertag"},
        {"a bad holiday line: the day stays", "Weihnachten\r\n",
         encodeDate(1996, 12, 19) + encodeTime(14, 3, 0), "Vormittag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(home / "FEIERTAG.LST", c.holidays);
        fakeTariff().dayQuestions.clear();
        dialogs = ScriptedDialogs{};
        clock.set(c.now);
        core::Program& p = startShown();
        const std::size_t daysAsked = fakeTariff().dayQuestions.size();
        const std::optional<std::string> json = status(Format::Json);
        ASSERT_TRUE(json.has_value());
        EXPECT_NE(json->find(std::string(R"("tariff_time":")") + c.tariffTime + "\""), std::string::npos)
            << *json;
        EXPECT_TRUE(dialogs.shown().empty());

        p.costWindow().Timer.fire();
        process.runEventLoop();
        const bool badLine = *c.holidays == 'W';
        EXPECT_EQ(fakeTariff().dayQuestions.size() - daysAsked, badLine ? 0u : 2u)
            << "the status and then the first tick ask for the day";
        EXPECT_EQ(dialogs.shown().size(), badLine ? 1u : 0u) << "the first tick reports a bad line";
        EXPECT_EQ(p.costWindow().Tariflabel.text(), c.tariffTime);
        EXPECT_EQ(status(Format::Json), json);
        resetProgram();
    }
}

// Under American regional settings "Since" is first the "dd.mm.yy" the settings hold, then the short
// date a reset of the totals writes; the JSON gives either as the same kind of date.
TEST_F(ProgramStatus, JsonGivesTheSinceDateInIsoFormUnderOtherRegionalSettings) {
    regional.dateOrder = platform::RegionalSettings::DateOrder::MonthDayYear;
    regional.dateSeparator = '/';
    writeFile(iniPath(), "[Values]\r\nTotal=1380\r\nSince=01.12.96\r\n");
    core::Program& p = startShown();
    std::optional<std::string> json = status(Format::Json);
    ASSERT_TRUE(json.has_value());
    EXPECT_TRUE(json->ends_with(R"("since":"1996-12-01","since_text":"01.12.96"})")) << *json;

    dialogs.queueAnswer(platform::DialogAnswer::Yes);
    p.settingsDialog().ResetAllButton.click();
    ASSERT_EQ(p.meter().sinceText, "12/19/96");
    json = status(Format::Json);
    ASSERT_TRUE(json.has_value());
    EXPECT_TRUE(json->ends_with(R"("since":"1996-12-19","since_text":"12/19/96"})")) << *json;
    EXPECT_EQ(status(), "Offline  Gesamt DM   0,00 seit 12/19/96");
}

TEST_F(ProgramStatus, NoStatusBeforeStartUpHasCompletedNorAfterTheEnd) {
    std::optional<std::string> duringStartUp = "not asked";
    dialogs.whileShown = [&] {
        duringStartUp = status();
    };
    // The missing holiday list's box comes during the settings load, before start-up has completed.
    std::filesystem::remove(home / "FEIERTAG.LST");
    core::Program& p = program();
    ASSERT_EQ(p.start(), core::Program::StartResult::Running);
    EXPECT_EQ(duringStartUp, std::nullopt);
    EXPECT_TRUE(status().has_value());

    p.costWindow().close();
    EXPECT_EQ(status(), std::nullopt);
    resetProgram();
    EXPECT_FALSE(instance.statusHandler) << "the guard outlives the program";
}

} // namespace
} // namespace quendal::testing
