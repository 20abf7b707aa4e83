// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The small tariff libraries under tests/fixtures that other tests load in place of the sample TARIF.DLL:
// each must load and answer with its own texts and numbers.

#include "platform/module_loader.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quendal {
namespace {

// Describes what one tariff library must answer, and checks five such libraries against their
// descriptions. For each case the test loads the module, looks up its functions by name, and then
// calls them through typed pointers. Day, time and duration are chained: the result of
// GetCurrentDay goes into GetCurrentTime, whose result selects the description and the unit
// lengths.
struct FixtureCase {
    const char* name;
    const char* version; // null: GetVersionInfo returns a null pointer
    const char* timeName;
    const char* currency;
    std::vector<std::string> areas;
    std::vector<std::int16_t> unitLengths; // at tariff time 0, per area index from 0
    std::int16_t pfPerUnit;
    bool hasDayDesc;
};

// The cast is unchecked, so the caller must name the exact signature that the library exports. A
// missing symbol comes back as a null pointer, which the caller has to test before calling.
template <typename Function> Function entry(platform::Module& module, const char* name) {
    return reinterpret_cast<Function>(module.symbol(name));
}

TEST(SampleTariffFixtures, EachLoadsAndAnswersWithItsOwnData) {
    // Gives 30 times 10, that is 300 characters, for an area name far longer than the others.
    const std::string longName = [] {
        std::string text;
        for (int i = 0; i < 30; ++i) {
            text += "1234567890";
        }
        return text;
    }();
    // An empty area list can still go with a unit length: no_areas expects 6000 for index 0
    // although its count is 0. The missing_entry row repeats the data of long_currency and differs
    // only in lacking GetDayDesc. In odd_texts, \xFC is a single byte, and the escape ends there
    // because n is not a hexadecimal digit.
    const FixtureCase cases[] = {
        {"no_areas", "Testtarif ohne Tarifbereiche", "Normal", "DM", {}, {6000}, 12, true},
        {"long_currency",
         "Testtarif mit langer Währungsbezeichnung",
         "Tarif A",
         "Deutsche Mark",
         {"Zone 1", "Zone 2"},
         {9000, 2150},
         12,
         true},
        {"missing_entry",
         "Testtarif mit langer Währungsbezeichnung",
         "Tarif A",
         "Deutsche Mark",
         {"Zone 1", "Zone 2"},
         {9000, 2150},
         12,
         false},
        {"short_units",
         "Testtarif mit kurzen Einheiten",
         "Normal",
         "DM",
         {"Nah", "Fern"},
         {300, 200},
         23,
         true},
        {"odd_texts", nullptr, "Normal", "€uro-Cent", {longName, "M\xFCnchen"}, {6000, 6000}, 5, true},
    };
    platform::SharedObjectLoader loader;
    for (const FixtureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The directory macro has to expand to a string literal, since it is joined to "/" at
        // compile time.
        const auto module = loader.load(std::string(QUENDAL_FIXTURE_DIR "/") + c.name + "/TARIF.DLL");
        ASSERT_NE(module, nullptr);
        const auto areasCount = entry<std::int16_t (*)()>(*module, "GetAreasCount");
        const auto areaDesc = entry<const char* (*)(std::int16_t)>(*module, "GetAreaDesc");
        const auto duration = entry<std::int16_t (*)(std::int16_t, std::int16_t)>(*module, "GetDuration");
        const auto currentDay =
            entry<std::int16_t (*)(std::int16_t, std::int16_t, std::int16_t, std::int16_t, bool)>(
                *module, "GetCurrentDay");
        const auto currentTime =
            entry<std::int16_t (*)(std::int16_t, std::int16_t, std::int16_t)>(*module, "GetCurrentTime");
        const auto timeDesc = entry<const char* (*)(std::int16_t)>(*module, "GetTimeDesc");
        const auto versionInfo = entry<const char* (*)()>(*module, "GetVersionInfo");
        const auto pfPerUnit = entry<std::int16_t (*)()>(*module, "GetPfPerUnit");
        const auto currencyDesc = entry<const char* (*)()>(*module, "GetCurrencyDesc");
        // Stops the test before a null pointer could be called. GetDayDesc is left out here
        // because one library lacks it on purpose; it is compared with the case's flag instead.
        ASSERT_TRUE(areasCount && areaDesc && duration && currentDay && currentTime && timeDesc &&
                    versionInfo && pfPerUnit && currencyDesc);
        EXPECT_EQ(module->symbol("GetDayDesc") != nullptr, c.hasDayDesc);

        if (c.version == nullptr) {
            EXPECT_EQ(versionInfo(), nullptr);
        } else {
            EXPECT_STREQ(versionInfo(), c.version);
        }
        ASSERT_EQ(areasCount(), static_cast<std::int16_t>(c.areas.size()));
        for (std::size_t area = 0; area < c.areas.size(); ++area) {
            EXPECT_EQ(areaDesc(static_cast<std::int16_t>(area)), c.areas[area]);
        }
        // The index one past the last area must give an empty string, not null. For no_areas that
        // is index 0.
        EXPECT_STREQ(areaDesc(static_cast<std::int16_t>(c.areas.size())), "");
        const std::int16_t time = currentTime(currentDay(27, 12, 1996, 6, false), 10, 0);
        EXPECT_STREQ(timeDesc(time), c.timeName);
        // Runs over the unit lengths rather than the areas, so that no_areas is also asked for a
        // duration.
        for (std::size_t area = 0; area < c.unitLengths.size(); ++area) {
            EXPECT_EQ(duration(static_cast<std::int16_t>(area), time), c.unitLengths[area]);
        }
        EXPECT_EQ(pfPerUnit(), c.pfPerUnit);
        EXPECT_STREQ(currencyDesc(), c.currency);
    }
}

} // namespace
} // namespace quendal
