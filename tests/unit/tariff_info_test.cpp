// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tariff information message.

#include "base/text.h"
#include "core/tariff_info.h"
#include "support/fake_platform.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace quendal::core {
namespace {

// The fake library's answers; by default Tarif A, 12 Pf, DM, Zone 1 9000 and Zone 2 2150.
struct Library {
    // The loader is declared before the library, so it holds the tariff before load() uses it and
    // outlives the library when both are destroyed. The check is an EXPECT because a fatal ASSERT
    // cannot be used in a constructor; a failed load is reported and the test goes on.
    explicit Library(testing::FakeTariff tariff = {}) : loader(std::move(tariff)) {
        EXPECT_TRUE(library.load(loader, "TARIF.DLL"));
    }
    testing::FakeModuleLoader loader;
    tariff::TariffLibrary library;
};

std::filesystem::path fixture(const char* name) {
    return std::filesystem::path(QUENDAL_FIXTURE_DIR) / name / "TARIF.DLL";
}

TEST(TariffInfo, ListsTheTariffTimeThePriceAndTheUnitLengthOfEveryArea) {
    const Library fake;
    // Prices and unit lengths are held in hundredths: 12 reads 0,12 DM and 9000 reads 90,00 Sek.
    // Lines end in CR LF.
    EXPECT_EQ(tariffInfoText(fake.library, 0), "Aktuelle Tarifzeit: Tarif A\r\n"
                                               "\r\n"
                                               "Momentan beträgt die Dauer einer\r\n"
                                               "Gebühreneinheit á 0,12 DM:\r\n"
                                               "\r\n"
                                               "90,00 Sek. nach Zone 1\r\n"
                                               "21,50 Sek. nach Zone 2\r\n");
}

TEST(TariffInfo, WritesPricesAndUnitLengthsWithTwoDecimals) {
    struct Case {
        std::int16_t value;
        const char* text;
    };
    // Small values need the zero padding (5 gives 0,05). With -5 the whole part is 0, so the sign
    // cannot come from it. -32768 has no positive counterpart in 16 bits, so its digits need a
    // wider type.
    const Case cases[] = {{5, "0,05"},     {100, "1,00"},      {2105, "21,05"},   {0, "0,00"},
                          {99, "0,99"},    {12345, "123,45"},  {32767, "327,67"}, {-5, "-0,05"},
                          {-138, "-1,38"}, {-32768, "-327,68"}};
    for (const Case& c : cases) {
        testing::FakeTariff tariff;
        tariff.pfPerUnit = c.value;
        // The same value serves as price and as unit length of Zone 1, so one pass checks both
        // places.
        tariff.durations = {c.value, 9000};
        const Library fake(tariff);
        const std::string text = tariffInfoText(fake.library, 0);
        EXPECT_NE(text.find(std::string("Gebühreneinheit á ") + c.text + " DM:\r\n"), std::string::npos)
            << c.value << ": " << text;
        // The blank line before the number pins its start: a stray sign or an extra digit in front
        // would not match.
        EXPECT_NE(text.find(std::string("\r\n\r\n") + c.text + " Sek. nach Zone 1\r\n"), std::string::npos)
            << c.value << ": " << text;
    }
}

TEST(TariffInfo, StopsAt255CharactersCountingEachUmlautAsOne) {
    testing::FakeTariff tariff;
    tariff.timeName = "Mondschein";
    tariff.currency = "Währungseinheit";
    tariff.areas.clear();
    tariff.durations.clear();
    std::string whole = "Aktuelle Tarifzeit: Mondschein\r\n\r\nMomentan beträgt die Dauer einer\r\n"
                        "Gebühreneinheit á 0,12 Währungseinheit:\r\n\r\n";
    // Builds the fake's answers and the expected uncut text side by side. Area 4 has the unit
    // length 1004, which reads 10,04; twelve areas make the text far longer than 255 characters.
    for (int i = 1; i <= 12; ++i) {
        tariff.areas.push_back("Bereich Österreich " + std::to_string(i));
        tariff.durations.push_back(static_cast<std::int16_t>(1000 + i));
        whole += "10," + std::string(i < 10 ? "0" : "") + std::to_string(i) +
                 " Sek. nach Bereich Österreich " + std::to_string(i) + "\r\n";
    }
    const Library fake(tariff);
    const std::string text = tariffInfoText(fake.library, 0);
    EXPECT_EQ(characterCount(text), 255u);
    EXPECT_GT(text.size(), 255u); // more bytes than characters
    EXPECT_EQ(text, leftCharacters(whole, 255));
    EXPECT_TRUE(text.ends_with("\r\n10,04 Sek. nach Bereich Österr")) << text; // in the fourth area line
}

TEST(TariffInfo, AsksTheLibraryForTheTariffTimeAndTheWholeCurrencyText) {
    platform::SharedObjectLoader loader;
    tariff::TariffLibrary library;
    ASSERT_TRUE(library.load(loader, fixture("long_currency")));
    // The currency appears as "Deutsche Mark", not in the seven-character form that the meter
    // state keeps.
    EXPECT_EQ(tariffInfoText(library, 0),
              "Aktuelle Tarifzeit: Tarif A\r\n\r\nMomentan beträgt die Dauer einer\r\n"
              "Gebühreneinheit á 0,12 Deutsche Mark:\r\n\r\n"
              "90,00 Sek. nach Zone 1\r\n21,50 Sek. nach Zone 2\r\n");
    // This library knows no tariff time 1: no name, and unit lengths of 0.
    EXPECT_EQ(tariffInfoText(library, 1), "Aktuelle Tarifzeit: \r\n\r\nMomentan beträgt die Dauer einer\r\n"
                                          "Gebühreneinheit á 0,12 Deutsche Mark:\r\n\r\n"
                                          "0,00 Sek. nach Zone 1\r\n0,00 Sek. nach Zone 2\r\n");
}

TEST(TariffInfo, ALibraryWithoutAreasGivesNoAreaLine) {
    platform::SharedObjectLoader loader;
    tariff::TariffLibrary library;
    ASSERT_TRUE(library.load(loader, fixture("no_areas")));
    // The blank line after the price stays even when no area follows it.
    EXPECT_EQ(tariffInfoText(library, 0),
              "Aktuelle Tarifzeit: Normal\r\n\r\nMomentan beträgt die Dauer einer\r\n"
              "Gebühreneinheit á 0,12 DM:\r\n\r\n");
}

TEST(TariffInfo, IsShownInAnInformationBoxWithAnOkButton) {
    const Library fake;
    testing::ScriptedDialogs dialogs;
    showTariffInfo(fake.library, 0, dialogs);
    // Fatal on purpose: front() on an empty list would be undefined.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    const auto& box = dialogs.shown().front();
    EXPECT_EQ(box.text, tariffInfoText(fake.library, 0));
    EXPECT_EQ(box.caption, "Tarifinformation");
    EXPECT_EQ(box.icon, platform::DialogIcon::Information);
    EXPECT_EQ(box.buttons, platform::DialogButtons::Ok);
}

} // namespace
} // namespace quendal::core
