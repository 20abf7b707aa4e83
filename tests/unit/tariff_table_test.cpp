// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// quendal --tariff's logic: the library asked as the program asks it, the tariff times of a day with their
// hours, the price of a minute, the text and the CSV; and whether the program counts the day as a
// holiday. The whole command is tested in tests/e2e/tariff_e2e_test.cpp.

#include "core/listed_holiday.h"
#include "core/tariff_table.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace quendal::core {
namespace {

// Night before 8:00 and from 18:00, day between, and a midday hour in which the far area has no unit.
testing::FakeTariff dayAndNight() {
    testing::FakeTariff tariff;
    tariff.areas = {"Nah", "Fernzone"};
    tariff.timeNames = {"Tag", "Nacht", "Mittag"};
    // Returns an index into timeNames: 0 Tag, 1 Nacht, 2 Mittag. The hour alone decides; the other
    // two arguments are ignored.
    tariff.currentTime = [](std::int16_t, std::int16_t hour, std::int16_t) -> std::int16_t {
        if (hour < 8 || hour >= 18) {
            return 1;
        }
        return hour == 12 ? 2 : 0;
    };
    tariff.duration = [](std::int16_t area, std::int16_t time) -> std::int16_t {
        // Rows are tariff times and columns are areas, the reverse of the argument order. Nacht is
        // row 1, with 240,00 s for the near area and 60,00 s for the far one; the 0 in the last
        // row stands for no unit.
        constexpr std::int16_t kUnits[3][2] = {{9000, 2150}, {24000, 6000}, {6000, 0}};
        return kUnits[time][area];
    };
    return tariff;
}

struct Library {
    explicit Library(testing::FakeTariff tariff) : loader(std::move(tariff)) {
        EXPECT_TRUE(library.load(loader, "TARIF.DLL"));
    }
    testing::FakeModuleLoader loader;
    tariff::TariffLibrary library;
};

TEST(TariffTable, AsksForTheDayAsTheProgramDoesAndListsEachTariffTimeWithItsHours) {
    const Library fake(dayAndNight());
    const TariffTable table = tariffTable(fake.library, {1996, 12, 19}, false);
    // Day, month, year, weekday and the holiday flag. Weekdays count from Sunday as 1, so this
    // Thursday is 5. Comparing the whole list also shows that the day is asked about exactly once.
    const std::vector<testing::FakeTariff::DayQuestion> questions = {{19, 12, 1996, 5, false}};
    EXPECT_EQ(testing::fakeTariff().dayQuestions, questions);
    // Tariff times come in the order in which the day first reaches them, so Nacht precedes Tag
    // despite its higher index. Hours of one tariff time are joined into spans, and the last span
    // ends at 24:00. Area names are padded to the longest one.
    EXPECT_EQ(tariffTableText(table, "/home/q/TARIF.DLL"),
              "Tarifbibliothek: /home/q/TARIF.DLL\n"
              "Testtarif 1.0\n"
              "\n"
              "Donnerstag, 19.12.1996\n"
              "Preis je Einheit: 0,12 DM\n"
              "\n"
              "Tarifzeit „Nacht“: 00:00–08:00, 18:00–24:00\n"
              "  Nah       Einheit 240,00 s  0,0300 DM je Minute\n"
              "  Fernzone  Einheit  60,00 s  0,1200 DM je Minute\n"
              "\n"
              "Tarifzeit „Tag“: 08:00–12:00, 13:00–18:00\n"
              "  Nah       Einheit  90,00 s  0,0800 DM je Minute\n"
              "  Fernzone  Einheit  21,50 s  0,3349 DM je Minute\n"
              "\n"
              "Tarifzeit „Mittag“: 12:00–13:00\n"
              "  Nah       Einheit  60,00 s  0,1200 DM je Minute\n"
              "  Fernzone  keine Einheit\n");
}

TEST(TariffTable, TheCsvHasOneRowPerSpanAndAreaInTheOrderOfTheDay) {
    testing::FakeTariff tariff = dayAndNight();
    // The separator and the quotes in this name force the field into quotes, with its inner quotes
    // doubled.
    tariff.areas = {"Nah", "Fern; \"B\""};
    const Library fake(std::move(tariff));
    // Five spans by two areas give ten rows; unlike in the text, Tag and Nacht return for their
    // second span. Where the far area has no unit at midday, the unit and the price per minute
    // stay empty but the price per unit is still written.
    EXPECT_EQ(tariffTableCsv(tariffTable(fake.library, {1996, 12, 19}, false)),
              "Datum;Von;Bis;Tarifzeit;Tarifbereich;Einheit (s);Preis je Einheit;Preis je Minute;Währung\r\n"
              "19.12.1996;00:00;08:00;Nacht;Nah;240,00;0,12;0,0300;DM\r\n"
              "19.12.1996;00:00;08:00;Nacht;\"Fern; \"\"B\"\"\";60,00;0,12;0,1200;DM\r\n"
              "19.12.1996;08:00;12:00;Tag;Nah;90,00;0,12;0,0800;DM\r\n"
              "19.12.1996;08:00;12:00;Tag;\"Fern; \"\"B\"\"\";21,50;0,12;0,3349;DM\r\n"
              "19.12.1996;12:00;13:00;Mittag;Nah;60,00;0,12;0,1200;DM\r\n"
              "19.12.1996;12:00;13:00;Mittag;\"Fern; \"\"B\"\"\";;0,12;;DM\r\n"
              "19.12.1996;13:00;18:00;Tag;Nah;90,00;0,12;0,0800;DM\r\n"
              "19.12.1996;13:00;18:00;Tag;\"Fern; \"\"B\"\"\";21,50;0,12;0,3349;DM\r\n"
              "19.12.1996;18:00;24:00;Nacht;Nah;240,00;0,12;0,0300;DM\r\n"
              "19.12.1996;18:00;24:00;Nacht;\"Fern; \"\"B\"\"\";60,00;0,12;0,1200;DM\r\n");
}

// A tariff library's names reach a spreadsheet as text: one that would be a formula or a number there is
// marked by a leading apostrophe.
TEST(TariffTable, TheCsvMarksNamesASpreadsheetWouldEvaluateAsText) {
    testing::FakeTariff tariff = dayAndNight();
    // The first name would be taken as a formula; the second, all digits, would become a number
    // and lose its leading 0.
    tariff.areas = {"=HYPERLINK(\"http://x\")", "0301234567"};
    tariff.timeNames = {"@Tag", "-Nacht", "Mittag"};
    const Library fake(std::move(tariff));
    const std::string csv = tariffTableCsv(tariffTable(fake.library, {1996, 12, 19}, false));
    // The apostrophe goes inside the quotes, in front of the name, so that it is part of the
    // field's content.
    EXPECT_NE(csv.find("\r\n19.12.1996;00:00;08:00;'-Nacht;\"'=HYPERLINK(\"\"http://x\"\")\";240,00;"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("\r\n19.12.1996;08:00;12:00;'@Tag;'0301234567;21,50;"), std::string::npos) << csv;
}

// The library's texts reach a terminal: none of its control characters does (an escape sequence could
// move the cursor or rewrite what the table shows).
TEST(TariffTable, TheTextBlanksTheControlCharactersOfTheLibrarysNames) {
    testing::FakeTariff tariff = dayAndNight();
    tariff.areas = {"Nah\x1B[2J", "Fern\tzone"};
    // C2 9B is the UTF-8 form of a single control character, U+009B. The literal is split because
    // a hex escape takes in all hex digits that follow, and "31" would be read as part of it.
    tariff.timeNames = {"Tag\xC2\x9B"
                        "31m",
                        "Nacht\r\n", "Mittag"};
    const Library fake(std::move(tariff));
    const std::string text = tariffTableText(tariffTable(fake.library, {1996, 12, 19}, false), "TARIF.DLL");
    EXPECT_EQ(text.find('\x1B'), std::string::npos) << text;
    EXPECT_EQ(text.find("\xC2\x9B"), std::string::npos) << text;
    EXPECT_EQ(text.find('\t'), std::string::npos) << text;
    // The two bytes of U+009B become one blank, while CR and LF below become one each. Names are
    // blanked, not shortened character by character.
    EXPECT_NE(text.find("Tarifzeit „Tag 31m“"), std::string::npos) << text;
    EXPECT_NE(text.find("Tarifzeit „Nacht  “"), std::string::npos) << text;
    // Seven characters padded to the nine of "Fern zone", then the two blanks between the columns.
    EXPECT_NE(text.find("  Nah [2J    Einheit"), std::string::npos) << text;
}

TEST(TariffTable, AHolidayIsAskedForAndNamed) {
    const Library fake(dayAndNight());
    const TariffTable table = tariffTable(fake.library, {1996, 12, 25}, true);
    // A Wednesday is 4, and the flag passed to tariffTable reaches the library as the last value.
    const std::vector<testing::FakeTariff::DayQuestion> questions = {{25, 12, 1996, 4, true}};
    EXPECT_EQ(testing::fakeTariff().dayQuestions, questions);
    // The line breaks on both sides make this match the complete date line.
    EXPECT_NE(tariffTableText(table, "TARIF.DLL").find("\nMittwoch, 25.12.1996, Feiertag (FEIERTAG.LST)\n"),
              std::string::npos);
}

TEST(TariffTable, WithoutAreasTheTableSaysSo) {
    testing::FakeTariff tariff;
    tariff.areas.clear();
    const Library fake(std::move(tariff));
    const TariffTable table = tariffTable(fake.library, {2026, 12, 24}, false);
    // Without areas the tariff times are left out as well, and the CSV consists of its heading row
    // alone.
    EXPECT_EQ(tariffTableText(table, "TARIF.DLL"), "Tarifbibliothek: TARIF.DLL\nTesttarif 1.0\n\n"
                                                   "Donnerstag, 24.12.2026\nPreis je Einheit: 0,12 DM\n\n"
                                                   "Keine Tarifbereiche.\n");
    EXPECT_EQ(
        tariffTableCsv(table),
        "Datum;Von;Bis;Tarifzeit;Tarifbereich;Einheit (s);Preis je Einheit;Preis je Minute;Währung\r\n");
}

TEST(TariffTable, ThePriceOfAMinuteIsRoundedToTheNearestTenThousandth) {
    // Price times 600000 divided by the unit length, both in hundredths, gives ten-thousandths: 12
    // * 600000 / 9000 = 800.
    EXPECT_EQ(pricePerMinute(12, 9000), 800);  // 0,08
    EXPECT_EQ(pricePerMinute(12, 2150), 3349); // 0,334883...
    EXPECT_EQ(pricePerMinute(1, 7), 85714);    // 8,571428...
    // 600000 / 16000 is 37.5, which becomes 38.
    EXPECT_EQ(pricePerMinute(1, 16000), 38);   // 0,00375: a half, away from 0
    EXPECT_EQ(pricePerMinute(-12, 9000), -800);
    // The product no longer fits in 32 bits, so the calculation needs a 64-bit type.
    EXPECT_EQ(pricePerMinute(32767, 1), 19660200000);
    // A unit length of 0 or less gives the price 0 instead of a division.
    EXPECT_EQ(pricePerMinute(12, 0), 0);
    EXPECT_EQ(pricePerMinute(12, -5), 0);
}

TEST(ListedHoliday, TheDateIsAHolidayWhenHolidaysCountAndTheListNamesIt) {
    const testing::TempDir dir;
    platform::ProgramPaths paths;
    paths.directory = dir.path();
    // The base path has no extension; the settings file written further down is this path with
    // .INI added.
    paths.basePath = dir / "quendal";
    const platform::RegionalSettings german = platform::RegionalSettings::german();

    const ListedHoliday missing = listedHoliday(paths, german, {2026, 12, 25});
    EXPECT_FALSE(missing.holiday);
    EXPECT_EQ(missing.problem, "Die Datei FEIERTAG.LST wurde nicht im Quendal-Verzeichnis gefunden. Bei der "
                               "Gebührenrechnung können darum keine Feiertage berücksichtigt werden");

    // No settings file exists yet, and holidays count all the same. An entry without a year holds
    // in every year, one with a year in that year alone; the empty line between them is skipped.
    testing::writeFile(dir / "FEIERTAG.LST", "25.12      1. Weihnachtstag\r\n\r\n03.04.2026 Karfreitag\r\n");
    EXPECT_TRUE(listedHoliday(paths, german, {2026, 12, 25}).holiday);
    EXPECT_TRUE(listedHoliday(paths, german, {1996, 12, 25}).holiday);
    EXPECT_TRUE(listedHoliday(paths, german, {2026, 4, 3}).holiday);
    // The same day a year later is no holiday, and the empty problem text tells this apart from a
    // list that could not be used.
    const ListedHoliday workingDay = listedHoliday(paths, german, {2027, 4, 3});
    EXPECT_FALSE(workingDay.holiday);
    EXPECT_TRUE(workingDay.problem.empty());

    // The list still names the date, so the result can come only from the switch.
    testing::writeFile(dir / "quendal.INI", "[Options]\r\nFestivalsDetect=0\r\n");
    EXPECT_EQ(listedHoliday(paths, german, {2026, 12, 25}).holiday, false);

    // Holidays have to count again here; with the switch still at 0 the next result would be false
    // whatever the list holds.
    testing::writeFile(dir / "quendal.INI", "[Options]\r\nFestivalsDetect=1\r\n");
    testing::writeFile(dir / "FEIERTAG.LST", "25.12      1. Weihnachtstag\r\n31.02.     kein Tag\r\n");
    // The entry for 25.12 is valid, yet the date is no holiday: one invalid date sets the whole
    // list aside.
    const ListedHoliday invalid = listedHoliday(paths, german, {2026, 12, 25});
    EXPECT_FALSE(invalid.holiday);
    // The message quotes the first ten characters of the line, the width of a full date, including
    // the blanks.
    EXPECT_EQ(invalid.problem,
              "FEIERTAG.LST: '31.02.    ' ist kein gültiges Datum; die Feiertage bleiben unberücksichtigt.");
}

} // namespace
} // namespace quendal::core
