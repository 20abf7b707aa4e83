// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// quendal --tariff without a display: the sample library, the rule-file library with a tariff written by
// hand (as text and as CSV), the holiday list, and a library that is missing or refused.

#include "program_runner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace quendal::testing {
namespace {

// Runs the program with --tariff as a child process and holds its exit status, standard output and
// standard error against the German text a user would read. Every test gets its own fixture and
// thus its own runner, whose home starts without a TARIF.DLL, so a test first puts a library there
// and then calls tariff(). The first test uses the sample library with a holiday list, the second
// the rules library with files it writes itself, the third goes through the failures.
const std::vector<std::string> kNoDisplay = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
constexpr std::chrono::milliseconds kTimeout(10000);

class TariffEndToEnd : public ::testing::Test {
  protected:
    // Takes the arguments by value, so putting --tariff in front changes only this copy and a test
    // passes just what follows the option.
    ProgramRunner::Finished tariff(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "--tariff");
        return runner.run(arguments, kTimeout, {}, kNoDisplay);
    }
    // TARIF-RULES.DLL as the program directory's TARIF.DLL, with rule files in TARIF/.
    void installRulesLibrary(const std::map<std::string, std::string>& files) {
        const std::filesystem::path library = runner.home() / "TARIF.DLL";
        // copy_file throws when the target exists, so a test uses either this or installTariff(),
        // not both. The mode is set explicitly afterwards because the program refuses a library
        // that group or others may write.
        std::filesystem::copy_file(std::filesystem::path(QUENDAL_PROGRAM_DIR) / "TARIF-RULES.DLL", library);
        ::chmod(library.c_str(), 0755);
        std::filesystem::create_directory(runner.home() / "TARIF");
        for (const auto& [name, text] : files) {
            writeFile(runner.home() / "TARIF" / name, text);
        }
    }
    ProgramRunner runner;
};

TEST_F(TariffEndToEnd, TheSampleLibraryOnAWorkingDayAndOnAHoliday) {
    runner.installTariff();
    runner.installHolidayList();
    // The two-digit year 96 is read as 1996, as the expected heading shows; 26 in the tests below
    // becomes 2026.
    const ProgramRunner::Finished thursday = tariff({"--date", "19.12.96"});
    EXPECT_EQ(thursday.status, 0) << thursday.standardError;
    EXPECT_EQ(thursday.standardError, "");
    const std::string head = "Tarifbibliothek: " + (runner.home() / "TARIF.DLL").string() +
                             "\nDeutsche Telekom, Tarif 1996 (Stand 1.7.1996)\n\n"
                             "Donnerstag, 19.12.1996\nPreis je Einheit: 0,12 DM\n\n"
                             "Tarifzeit „Mondschein“: 00:00–02:00, 21:00–24:00\n"
                             "  City       Einheit 240,00 s  0,0300 DM je Minute\n";
    EXPECT_EQ(thursday.standardOutput.substr(0, head.size()), head) << thursday.standardOutput;
    // The price per minute follows from the unit: 0,12 DM * 60 / 26 s = 0,2769 DM, and 0,12 * 60 /
    // 12 s = 0,6000 DM.
    EXPECT_NE(thursday.standardOutput.find("\nTarifzeit „Vormittag“: 09:00–12:00\n"
                                           "  City       Einheit  90,00 s  0,0800 DM je Minute\n"
                                           "  Regio 50   Einheit  26,00 s  0,2769 DM je Minute\n"
                                           "  Regio 200  Einheit  13,00 s  0,5538 DM je Minute\n"
                                           "  Fern       Einheit  12,00 s  0,6000 DM je Minute\n"),
              std::string::npos)
        << thursday.standardOutput;

    // Also covers the spelling with an equals sign and a four-digit year. The day is a Friday, yet
    // it gets the 05:00–21:00 period instead of the Thursday's morning one, which shows that the
    // holiday list decides.
    const ProgramRunner::Finished christmas = tariff({"--date=25.12.2026"});
    EXPECT_EQ(christmas.status, 0);
    EXPECT_NE(christmas.standardOutput.find("\nFreitag, 25.12.2026, Feiertag (FEIERTAG.LST)\n"),
              std::string::npos)
        << christmas.standardOutput;
    EXPECT_NE(christmas.standardOutput.find("\nTarifzeit „Freizeit“: 05:00–21:00\n"), std::string::npos);
    EXPECT_NE(christmas.standardOutput.find("  Regio 200  Einheit  36,00 s  0,2000 DM je Minute\n"),
              std::string::npos);
}

TEST_F(TariffEndToEnd, ARuleFileWrittenByHandAsTextAndAsCsv) {
    // The file names' numbers matter: the second file is measured against the areas before it.
    // Festnetz costs 0.09 or 0.03 per 60 s, which one unit price of 0,03 expresses as units of 20
    // s and 60 s. Mobil's 0.29 finds no common unit price with that and is refused at its third
    // line, the default.
    installRulesLibrary({{"1_festnetz.rst", "name=Festnetz\ncurrency_symbol=EUR\ndefault=(0.09, 60)\n"
                                            "on (saturday, sunday) between () use (0.03, 60)\n"
                                            "on (monday..friday) between (18:00..7:59) use (0.03, 60)\n"},
                         {"2_mobil.rst", "name=Mobil\ncurrency_symbol=EUR\ndefault=(0.29, 60)\n"}});
    // A Thursday: the span 18:00..7:59 wraps past midnight and includes its last minute, so it
    // prints as 00:00–08:00 and 18:00–24:00.
    const ProgramRunner::Finished text = tariff({"--date", "24.12.26"});
    EXPECT_EQ(text.status, 0) << text.standardError;
    EXPECT_EQ(text.standardOutput,
              "Tarifbibliothek: " + (runner.home() / "TARIF.DLL").string() +
                  "\n"
                  "Tarifregeln aus TARIF/: 1 Tarifbereich; abgelehnt: 2_mobil.rst, Zeile 3: kein "
                  "gemeinsamer Preis je Einheit mit den Tarifbereichen davor\n"
                  "\n"
                  "Donnerstag, 24.12.2026\n"
                  "Preis je Einheit: 0,03 EUR\n"
                  "\n"
                  "Tarifzeit „Mo–Fr 18:00–08:00“: 00:00–08:00, 18:00–24:00\n"
                  "  Festnetz  Einheit 60,00 s  0,0300 EUR je Minute\n"
                  "\n"
                  "Tarifzeit „Standard“: 08:00–18:00\n"
                  "  Festnetz  Einheit 20,00 s  0,0900 EUR je Minute\n");
    // A FEIERTAG.LST is missing, which the program tells at its start too.
    EXPECT_NE(text.standardError.find("FEIERTAG.LST"), std::string::npos);

    // A Saturday: the empty between () covers the whole day, hence one row from 00:00 to 24:00.
    // Semicolons separate the fields because the numbers have decimal commas.
    const ProgramRunner::Finished csv = tariff({"--date", "26.12.26", "--csv"});
    EXPECT_EQ(csv.status, 0);
    EXPECT_EQ(csv.standardOutput,
              "Datum;Von;Bis;Tarifzeit;Tarifbereich;Einheit (s);Preis je Einheit;Preis je Minute;Währung\r\n"
              "26.12.2026;00:00;24:00;Sa, So;Festnetz;60,00;0,03;0,0300;EUR\r\n");
}

TEST_F(TariffEndToEnd, AMissingOrRefusedLibraryAndADateThatIsNone) {
    const ProgramRunner::Finished missing = tariff({});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.standardOutput, "");
    EXPECT_EQ(missing.standardError, "quendal: Die Bibliothek TARIF.DLL mit den aktuellen Tarifinformationen "
                                     "konnte nicht im Quendal-Verzeichnis gefunden werden: " +
                                         (runner.home() / "TARIF.DLL").string() + "\n");

    // Installed properly, then opened to writing by everyone: the status is the same as for a
    // missing file, but the message ends with the reason.
    runner.installTariff();
    ::chmod((runner.home() / "TARIF.DLL").c_str(), 0777);
    const ProgramRunner::Finished refused = tariff({});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.standardError, "quendal: Die Bibliothek TARIF.DLL mit den aktuellen Tarifinformationen "
                                     "konnte nicht im Quendal-Verzeichnis gefunden werden. " +
                                         (runner.home() / "TARIF.DLL").string() +
                                         " ist für Gruppe oder andere beschreibbar.\n");

    ::chmod((runner.home() / "TARIF.DLL").c_str(), 0755);
    // The mode is put back first, so that only the date can fail. 30 February does not exist, and
    // a wrong argument gives status 2 where a library problem gives 1.
    const ProgramRunner::Finished wrongDate = tariff({"--date", "30.02.26"});
    EXPECT_EQ(wrongDate.status, 2);
    EXPECT_NE(wrongDate.standardError.find("Kein gültiges Datum für --date: 30.02.26"), std::string::npos);
    EXPECT_EQ(runner.run({"--tariff", "--from", "01.12.26"}).status, 2);
}

} // namespace
} // namespace quendal::testing
