// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rule-file tariff library TARIF-RULES.DLL as a user makes it active: copied into a program directory
// as TARIF.DLL beside a folder TARIF/ of rule files, and loaded as the program loads it. The rule files of
// the 1996 tariff in data/TARIF charge as the compiled sample library does.

#include "base/date_time.h"
#include "platform/module_loader.h"
#include "support/charging_fixture.h"
#include "tariff/tariff_library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace quendal::testing {
namespace {

const std::filesystem::path kRulesLibrary = std::filesystem::path(QUENDAL_PROGRAM_DIR) / "TARIF-RULES.DLL";
const std::filesystem::path kSampleLibrary = std::filesystem::path(QUENDAL_PROGRAM_DIR) / "TARIF.DLL";
const std::filesystem::path kRules1996 = std::filesystem::path(QUENDAL_SOURCE_DIR) / "data" / "TARIF";

// The library as TARIF.DLL of a program directory, with an empty folder TARIF/ beside it.
std::filesystem::path installRulesLibrary(const std::filesystem::path& directory) {
    std::filesystem::create_directories(directory / "TARIF");
    std::filesystem::path library = directory / "TARIF.DLL";
    std::filesystem::copy_file(kRulesLibrary, library, std::filesystem::copy_options::overwrite_existing);
    ::chmod(library.c_str(), 0755);
    return library;
}

// Loads a library by its own path. The sample is loaded so beside the rule-file library, which the
// program's loader loads through /proc/self/fd/N: two libraries loaded through the same N at once would
// share one name, and the dynamic loader would hand out the first for the second.
class PathLoader final : public platform::ModuleLoader {
  public:
    platform::ModuleLoad tryLoad(const std::filesystem::path& file) override {
        void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            return {nullptr, platform::LoadRefusal::NotLoadable};
        }
        return {std::make_unique<Handle>(handle), platform::LoadRefusal::None};
    }

  private:
    class Handle final : public platform::Module {
      public:
        explicit Handle(void* handle) : handle_(handle) {}
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        ~Handle() override { ::dlclose(handle_); }
        void* symbol(const char* name) override { return ::dlsym(handle_, name); }

      private:
        void* handle_;
    };
};

struct Day {
    int day, month, year;
    bool holiday;
};

std::string describe(const Day& d, int minute, int area) {
    std::ostringstream text;
    text << d.day << '.' << d.month << '.' << d.year << (d.holiday ? " (Feiertag) " : " ") << minute / 60
         << ':' << minute % 60 << " area " << area;
    return text.str();
}

TEST(RulesLibrary, TheRuleFilesOf1996ChargeAsTheSampleLibraryAtEveryMinute) {
    const TempDir dir;
    const std::filesystem::path library = installRulesLibrary(dir.path());
    for (const auto& file : std::filesystem::directory_iterator(kRules1996)) {
        std::filesystem::copy_file(file.path(), dir / "TARIF" / file.path().filename());
    }
    platform::SharedObjectLoader programLoader;
    tariff::TariffLibrary rules;
    ASSERT_TRUE(rules.load(programLoader, library));
    PathLoader pathLoader;
    tariff::TariffLibrary sample;
    ASSERT_TRUE(sample.load(pathLoader, kSampleLibrary));

    EXPECT_EQ(rules.versionInfo(), "Tarifregeln aus TARIF/: 4 Tarifbereiche");
    EXPECT_EQ(rules.pfPerUnit(), sample.pfPerUnit());
    EXPECT_EQ(rules.currencyDesc(), sample.currencyDesc());
    ASSERT_EQ(rules.areasCount(), sample.areasCount());
    for (std::int16_t area = 0; area < sample.areasCount(); ++area) {
        EXPECT_EQ(rules.areaDesc(area), sample.areaDesc(area));
    }

    std::vector<Day> days;
    for (int day = 9; day <= 15; ++day) { // a week of December 1996 without a holiday
        days.push_back({day, 12, 1996, false});
    }
    for (int day = 7; day <= 13; ++day) {
        days.push_back({day, 12, 2026, false});
    }
    for (const int year : {1996, 2026}) { // the special tariff of the working days 27 to 30 December
        for (int day = 27; day <= 30; ++day) {
            days.push_back({day, 12, year, false});
        }
    }
    // The nationwide holidays from 1 July 1996 (with Easter Sunday and Whit Sunday), as the holiday list
    // marks them.
    const Day holidays[] = {
        {3, 10, 1996, true}, {25, 12, 1996, true}, {26, 12, 1996, true}, {1, 1, 1997, true},
        {28, 3, 1997, true}, {30, 3, 1997, true},  {31, 3, 1997, true},  {1, 5, 1997, true},
        {8, 5, 1997, true},  {18, 5, 1997, true},  {19, 5, 1997, true},  {3, 10, 1997, true},
        {1, 1, 2026, true},  {3, 4, 2026, true},   {5, 4, 2026, true},   {6, 4, 2026, true},
        {1, 5, 2026, true},  {14, 5, 2026, true},  {24, 5, 2026, true},  {25, 5, 2026, true},
        {3, 10, 2026, true}, {25, 12, 2026, true}, {26, 12, 2026, true}, {26, 3, 2027, true},
        {29, 3, 2027, true}, {6, 5, 2027, true},   {17, 5, 2027, true},
    };
    days.insert(days.end(), std::begin(holidays), std::end(holidays));

    int differences = 0;
    for (const Day& d : days) {
        const auto dayOfWeekValue = static_cast<std::int16_t>(dayOfWeek(encodeDate(d.year, d.month, d.day)));
        const auto args = [&](const tariff::TariffLibrary& library) {
            return library.currentDay(static_cast<std::int16_t>(d.day), static_cast<std::int16_t>(d.month),
                                      static_cast<std::int16_t>(d.year), dayOfWeekValue, d.holiday);
        };
        const std::int16_t rulesDay = args(rules);
        const std::int16_t sampleDay = args(sample);
        std::int16_t rulesBefore = -1;
        std::int16_t sampleBefore = -1;
        for (int minute = 0; minute < 24 * 60 && differences < 10; ++minute) {
            const auto hour = static_cast<std::int16_t>(minute / 60);
            const auto minuteOfHour = static_cast<std::int16_t>(minute % 60);
            const std::int16_t rulesTime = rules.currentTime(rulesDay, hour, minuteOfHour);
            const std::int16_t sampleTime = sample.currentTime(sampleDay, hour, minuteOfHour);
            // A new tariff time begins at the same minutes, whatever the names.
            if (minute > 0 && (rulesTime != rulesBefore) != (sampleTime != sampleBefore)) {
                ADD_FAILURE() << describe(d, minute, -1) << ": the tariff time changes in one library only";
                ++differences;
            }
            rulesBefore = rulesTime;
            sampleBefore = sampleTime;
            for (std::int16_t area = 0; area < sample.areasCount(); ++area) {
                if (rules.duration(area, rulesTime) != sample.duration(area, sampleTime)) {
                    ADD_FAILURE() << describe(d, minute, area) << ": " << rules.duration(area, rulesTime)
                                  << " instead of " << sample.duration(area, sampleTime);
                    ++differences;
                }
            }
        }
    }
}

class RulesLibraryCharging : public ChargingTest {
  protected:
    RulesLibraryCharging() {
        installRulesLibrary(home.path());
        moduleLoader = &sharedObjects;
    }

    platform::SharedObjectLoader sharedObjects;
};

// A per-minute tariff written by hand: 9 cents a minute on working days, 3 cents at the weekend. One unit
// price for both, 3 cents: a unit of 20 s on working days, of 60 s at the weekend.
TEST_F(RulesLibraryCharging, AHandWrittenPerMinuteTariffChargesItsCalls) {
    writeFile(home / "TARIF" / "festnetz.rst", "# mein Tarif\n"
                                               "name=Festnetz\n"
                                               "currency_symbol=EUR\n"
                                               "default=(0.09, 60)\n"
                                               "on (saturday, sunday) between () use (0.03, 60)\n");
    struct Case {
        const char* name;
        LocalDateTime start;
        int amount; // after 61 s
        const char* tariffTime;
    };
    const Case cases[] = {
        {"Thursday", encodeDate(1996, 12, 19) + encodeTime(14, 3, 0), 12, "Standard"},
        {"Saturday", encodeDate(1996, 12, 21) + encodeTime(14, 3, 0), 6, "Sa, So"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock.set(c.start);
        core::Program& p = running();
        EXPECT_EQ(p.settingsDialog().TarifInfoLabel.text(), "Tarifregeln aus TARIF/: 1 Tarifbereich");
        EXPECT_EQ(p.settingsDialog().NewZoneBox.items(), std::vector<std::string>{"Festnetz"});
        tick();
        beginCall();
        tickAt(c.start + seconds(1));
        endSelection();
        for (int second = 2; second <= 61; ++second) {
            tickAt(c.start + seconds(second));
        }
        stopCall();
        EXPECT_EQ(meter().currentAmount, c.amount);
        EXPECT_EQ(meter().currencyDesc, "EUR");
        EXPECT_EQ(cost().Tariflabel.text(), c.tariffTime);
        resetProgram();
    }
}

TEST_F(RulesLibraryCharging, StartsWithoutAreasWhenNoRuleFileIsUsable) {
    writeFile(home / "TARIF" / "staffel.rst",
              "name=Staffel\ndefault=(0.10, 60)\non () between () use (0.05, 60, 600)\n");
    core::Program& p = running();
    EXPECT_TRUE(p.settingsDialog().NewZoneBox.items().empty());
    EXPECT_EQ(
        p.settingsDialog().TarifInfoLabel.text(),
        "Tarifregeln aus TARIF/: keine Tarifbereiche; abgelehnt: staffel.rst, Zeile 3: einen Preis nach der "
        "Dauer der Verbindung (dritter Wert in use) kann Quendal nicht berechnen");
}

TEST(RulesLibrary, FindsItsFolderBesideTheFileItWasLoadedFrom) {
    const TempDir dir;
    const std::filesystem::path library = installRulesLibrary(dir / "Programm");
    std::filesystem::remove(dir / "Programm" / "TARIF");
    writeFile(dir / "TARIF", "a file beside the directory, not the folder");
    platform::SharedObjectLoader loader;
    tariff::TariffLibrary rules;
    ASSERT_TRUE(rules.load(loader, library));
    const std::filesystem::path folder = std::filesystem::canonical(dir / "Programm") / "TARIF";
    EXPECT_EQ(rules.versionInfo(), "Tarifregeln aus TARIF/: keine Tarifbereiche (den Ordner " +
                                       folder.string() + " gibt es nicht)");
    EXPECT_EQ(rules.areasCount(), 0);
    rules.release();

    std::filesystem::create_directory(dir / "Programm" / "TARIF");
    ASSERT_TRUE(rules.load(loader, library));
    EXPECT_EQ(rules.versionInfo(),
              "Tarifregeln aus TARIF/: keine Tarifbereiche (keine .rst-Datei in " + folder.string() + ")");
}

} // namespace
} // namespace quendal::testing
