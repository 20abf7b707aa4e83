// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/meter_state.h"
#include "base/text.h"
#include "core/tariff_lists.h"
#include "support/fake_platform.h"
#include "tariff/tariff_library.h"
#include "ui/controls/application.h"

#include <gtest/gtest.h>

namespace quendal::tariff {
namespace {

std::filesystem::path fixture(const char* name) {
    return std::filesystem::path(QUENDAL_FIXTURE_DIR) / name / "TARIF.DLL";
}

// The library with the lists it fills, as start-up leaves them.
struct Filled {
    // The lists are filled only after a successful load, so a test has to check loaded before it
    // looks at them; otherwise meter and settings hold just their initial values.
    explicit Filled(const std::filesystem::path& file) {
        loaded = library.load(loader, file);
        if (loaded) {
            core::fillTariffLists(library, meter, cost, settings);
        }
    }
    platform::SharedObjectLoader loader;
    TariffLibrary library;
    bool loaded = false;
    MeterState meter;
    // Has to stand before cost and settings: members are initialised in the order of declaration,
    // and both take the application in their initialisers.
    ui::Application application;
    ui::CostWindow cost{application};
    ui::SettingsDialog settings{application};
};

TEST(TariffLibrary, CopiesTextsAtOnceCutTo255CharactersWithNullAsEmpty) {
    EXPECT_EQ(copyLibraryText(nullptr), "");
    EXPECT_EQ(copyLibraryText("M\xFCnchen"), "München");
    // The temporary string lives until the end of this statement, long enough for the copy to be
    // made.
    EXPECT_EQ(copyLibraryText(std::string(300, 'x').c_str()), std::string(255, 'x'));
    const std::string umlauts = [] {
        std::string s;
        for (int i = 0; i < 300; ++i) {
            s += "ü";
        }
        return s;
    }();
    // 300 umlauts are 600 bytes; the 255 characters kept are 510, so the limit counts characters
    // and no letter is split.
    EXPECT_EQ(copyLibraryText(umlauts.c_str()), umlauts.substr(0, std::size_t{255} * 2));
}

TEST(TariffLibrary, TheWholeVersionTextForTheTariffTable) {
    testing::FakeTariff tariff;
    // 200, 13 and 100 characters make 313, so the cut at 255 falls among the y's and the whole
    // text differs from the short one.
    tariff.version = std::string(200, 'x') + "; abgelehnt: " + std::string(100, 'y');
    testing::FakeModuleLoader loader(tariff);
    TariffLibrary library;
    EXPECT_EQ(library.wholeVersionInfo(), "");
    ASSERT_TRUE(library.load(loader, "TARIF.DLL"));
    EXPECT_EQ(library.versionInfo(), tariff.version.substr(0, 255));
    EXPECT_EQ(library.wholeVersionInfo(), tariff.version);
    // Changes the answers after the load. The empty result shows that the whole text is asked for
    // again at the call, not kept from the load, and that null becomes empty here too.
    testing::fakeTariff().nullTexts = true;
    EXPECT_EQ(library.wholeVersionInfo(), "");
}

TEST(TariffLibrary, TakesOverTheSampleTariff) {
    Filled f(std::filesystem::path(QUENDAL_PROGRAM_DIR) / "TARIF.DLL");
    ASSERT_TRUE(f.loaded);
    EXPECT_EQ(f.meter.pfPerUnit, 12);
    EXPECT_EQ(f.meter.currencyDesc, "DM");
    EXPECT_EQ(f.settings.NewZoneBox.items(),
              (std::vector<std::string>{"City", "Regio 50", "Regio 200", "Fern"}));
    EXPECT_FALSE(f.settings.TarifInfoLabel.text().empty());
}

TEST(TariffLibrary, CutsALongCurrencyTextToSevenCharactersButAsksTheLibraryAgainForTheWholeText) {
    Filled f(fixture("long_currency"));
    ASSERT_TRUE(f.loaded);
    // The meter state keeps the first seven characters, while the library object still returns all
    // thirteen.
    EXPECT_EQ(f.meter.currencyDesc, "Deutsch");
    EXPECT_EQ(f.library.currencyDesc(), "Deutsche Mark");
    // The area comes first and the tariff time second, both counted from 0: this is Zone 2 at
    // tariff time 0, 21,50 seconds.
    EXPECT_EQ(f.library.duration(1, 0), 2150);
}

TEST(TariffLibrary, LibraryWithoutAreasLeavesTheAreaListEmpty) {
    Filled f(fixture("no_areas"));
    ASSERT_TRUE(f.loaded);
    EXPECT_EQ(f.settings.NewZoneBox.count(), 0);
}

TEST(TariffLibrary, OddTextsArriveAsUtf8WithinTheirLimits) {
    Filled f(fixture("odd_texts"));
    ASSERT_TRUE(f.loaded);
    EXPECT_EQ(f.settings.TarifInfoLabel.text(), ""); // a null version text
    ASSERT_EQ(f.settings.NewZoneBox.count(), 2);
    EXPECT_EQ(characterCount(f.settings.NewZoneBox.items()[0]), 255u);
    EXPECT_EQ(f.settings.NewZoneBox.items()[1], "München");
    // Seven characters but nine bytes, since the euro sign takes three in UTF-8: this limit counts
    // characters as well.
    EXPECT_EQ(f.meter.currencyDesc, "€uro-Ce");
    EXPECT_EQ(f.meter.pfPerUnit, 5);
}

TEST(TariffLibrary, LibraryWithoutAllTenEntryPointsCountsAsMissing) {
    platform::SharedObjectLoader loader;
    TariffLibrary library;
    // One missing entry point fails the load as a whole, with the same result as a file that does
    // not exist.
    EXPECT_FALSE(library.load(loader, fixture("missing_entry")));
    EXPECT_FALSE(library.loaded());
    EXPECT_FALSE(library.load(loader, fixture("no_such_fixture")));
    // Nothing is called on a library that is not loaded.
    EXPECT_EQ(library.areasCount(), 0);
    EXPECT_EQ(library.currencyDesc(), "");
}

TEST(TariffLibrary, ReleaseFreesTheModuleAndStopsAllCalls) {
    testing::FakeModuleLoader loader;
    TariffLibrary library;
    ASSERT_TRUE(library.load(loader, "/any/TARIF.DLL"));
    EXPECT_EQ(library.areaDesc(1), "Zone 2");
    library.release();
    // Read while the library object still exists, so the count comes from release() and not from
    // the destructor.
    EXPECT_EQ(loader.released, 1);
    EXPECT_EQ(library.areaDesc(1), "");
    EXPECT_EQ(library.pfPerUnit(), 0);
}

} // namespace
} // namespace quendal::tariff
