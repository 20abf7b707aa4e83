// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phone_book.h"
#include "core/settings_persistence.h"
#include "store/profile.h"
#include "support/program_fixture.h"
#include "support/replace_counter.h"

#include <functional>
#include <map>

namespace quendal::testing {
namespace {

class SettingsPersistence : public ProgramTest {
  protected:
    core::Program& startedWith(const std::string& ini) {
        writeFile(iniPath(), ini);
        return started();
    }
    core::Program& started() {
        core::Program& p = program();
        EXPECT_EQ(p.start(), core::Program::StartResult::Running);
        return p;
    }
    std::string stored(std::string_view section, std::string_view key) const {
        return profile::readString(iniPath(), section, key, "<missing>");
    }
};

TEST_F(SettingsPersistence, DefaultsOfAFirstStart) {
    core::Program& p = started();
    const ui::SettingsDialog& s = p.settingsDialog();
    const MeterState& m = p.meter();
    EXPECT_EQ(p.costWindow().top(), 100);
    EXPECT_EQ(p.costWindow().left(), 100);
    EXPECT_TRUE(s.AlwaysOnTop.checked());
    EXPECT_FALSE(s.HideIfPossible.checked());
    EXPECT_EQ(s.Register.activePageCaption(), "Optionen");
    // Start button, since, tariff area and destination rows off, all other rows on.
    const std::vector<bool> rows = {false, true, true, false, true, true, true, false, false, true};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(s.displayCheckBoxes[i]->checked(), rows[i]) << "AnzCheckBox" << i;
    }
    EXPECT_EQ(s.ComSelectBox.itemIndex(), -1);
    EXPECT_EQ(m.portBase, 0);
    EXPECT_FALSE(s.CarrierDetectAuto.checked());
    EXPECT_TRUE(s.WAVonImpuls.checked());
    EXPECT_TRUE(s.FeierTagCheck.checked());
    EXPECT_EQ(s.Editorpathedit.text(), "");
    EXPECT_EQ(s.CDDelay.text(), "11");
    EXPECT_EQ(m.waitForTime, 50);
    EXPECT_EQ(s.WaitForTimeLabel.text(), "5,0");
    EXPECT_EQ(p.costWindow().Timer.interval(), 200);
    EXPECT_EQ(m.currentAmount, 0);
    EXPECT_EQ(m.totalAmount, 0);
    EXPECT_EQ(m.mostExpensive, 0);
    EXPECT_EQ(m.longestDuration, Duration::zero());
    EXPECT_EQ(m.sinceText, "19.12.96");
    EXPECT_EQ(m.selNo, -1);
    EXPECT_EQ(m.selArea, -1);
    EXPECT_EQ(m.zoneIndex, 0);
    EXPECT_EQ(m.logFileName, (home / "quendal.LOG").string());
    EXPECT_EQ(m.wavFileName, (home / "quendal.WAV").string());
    EXPECT_FALSE(s.ResetAllButton.enabled());
    EXPECT_FALSE(s.ResetExtremButton.enabled());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(std::filesystem::exists(iniPath())) << "the load writes nothing";
}

// A hand-written file with every key away from its default: the load takes each value, and the save,
// into a file that no longer holds them, writes each back as it stood. The keys that are only read are not
// written; the phone book, lost with the file, is written back in the order of the list.
TEST_F(SettingsPersistence, EveryValueSurvivesASave) {
    const std::string persisted =
        "[Window]\r\nTop=40\r\nLeft=60\r\nAlwaysOnTop=0\r\nHideIfPos=1\r\nMinimized=1\r\nActivePage="
        "Gebühren\r\n"
        "\r\n[Sensors]\r\nStartbutton=1\r\nCurrentAmount=0\r\nTotalAmount=0\r\nAmountsSince=1\r\n"
        "TimeRemaining=0\r\nCD-Status=0\r\nChargeTime=0\r\nChargeArea=1\r\nTarget=1\r\nStatusLEDs=0\r\n"
        "\r\n[Options]\r\nCOM-Port=2\r\nEditor=/usr/bin/Mousepad "
        "--new-window\r\nCD-Delay=7\r\nWaitForTime=25\r\n"
        "CD-AutoDetect=1\r\nSignal=0\r\nFestivalsDetect=0\r\n";
    const std::string readOnly =
        "LogFile=/var/tmp/Anrufe.LOG\r\nWavFile=/var/tmp/Ton.WAV\r\nInterval=500\r\n";
    const std::string values =
        "\r\n[Values]\r\nCurrent=138\r\nTotal=1380\r\nSince=01.11.96\r\nMostExp=276\r\n"
        "Longest=01:02:03\r\nSelNo=1\r\nSelArea=0\r\n";
    const std::string phoneBook = "\r\n[Fonebook]\r\nMailbox=1\r\nArzt=0\r\n";

    core::Program& p = startedWith(persisted + readOnly + values + phoneBook);
    const ui::SettingsDialog& s = p.settingsDialog();
    const MeterState& m = p.meter();
    EXPECT_EQ(p.costWindow().top(), 40);
    EXPECT_EQ(p.costWindow().left(), 60);
    EXPECT_FALSE(s.AlwaysOnTop.checked());
    EXPECT_TRUE(s.HideIfPossible.checked());
    EXPECT_EQ(s.Register.activePageCaption(), "Gebühren");
    const std::vector<bool> rows = {true, false, false, true, false, false, false, true, true, false};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(s.displayCheckBoxes[i]->checked(), rows[i]) << "AnzCheckBox" << i;
    }
    EXPECT_EQ(s.ComSelectBox.itemIndex(), 1);
    EXPECT_EQ(s.Editorpathedit.text(), "/usr/bin/Mousepad --new-window");
    EXPECT_EQ(s.CDDelay.text(), "7");
    EXPECT_EQ(m.waitForTime, 25);
    EXPECT_EQ(s.WaitForTimeLabel.text(), "2,5");
    EXPECT_TRUE(s.CarrierDetectAuto.checked());
    EXPECT_FALSE(s.WAVonImpuls.checked());
    EXPECT_FALSE(s.FeierTagCheck.checked());
    EXPECT_EQ(m.logFileName, "/var/tmp/Anrufe.LOG");
    EXPECT_EQ(m.wavFileName, "/var/tmp/Ton.WAV");
    EXPECT_EQ(p.costWindow().Timer.interval(), 500);
    EXPECT_EQ(m.currentAmount, 138);
    EXPECT_EQ(m.totalAmount, 1380);
    EXPECT_EQ(m.sinceText, "01.11.96");
    EXPECT_EQ(m.mostExpensive, 276);
    EXPECT_EQ(m.longestDuration, encodeTime(1, 2, 3));
    EXPECT_EQ(m.selNo, 1);
    EXPECT_EQ(m.selArea, 0);
    EXPECT_EQ(m.zoneIndex, 1) << "the area of entry 1 of the sorted list, Mailbox";
    EXPECT_EQ(s.NrListBox.items(), (std::vector<std::string>{"Arzt", "Mailbox"}));
    EXPECT_TRUE(s.ResetAllButton.enabled());
    EXPECT_TRUE(s.ResetExtremButton.enabled());
    EXPECT_TRUE(dialogs.shown().empty());

    p.showCostWindow(); // asks to be minimised, as "Minimized" says
    p.costWindow().setWindowState(ui::Form::WindowState::Minimized); // and the window system minimises it
    std::filesystem::remove(iniPath());
    p.costWindow().close();
    EXPECT_EQ(readFile(iniPath()), persisted + values + "\r\n[Fonebook]\r\nArzt=0\r\nMailbox=1\r\n");
}

// Umlauts typed in the program are written in UTF-8 and read back; a file written in Windows-1252 on the
// original platform reads with its umlauts right, also in the names of keys.
TEST_F(SettingsPersistence, UmlautsSurviveASaveAndWindows1252FilesReadRight) {
    core::Program& first = startedWith("[Window]\r\nActivePage=Geb\xFChren\r\n"
                                       "[Options]\r\nEditor=/home/j\xFCrgen/edit\r\n"
                                       "[Fonebook]\r\nM\xFCller=1\r\n\xC4rzte=0\r\nStra\xDF"
                                       "e= \r\n");
    ui::SettingsDialog& s = first.settingsDialog();
    EXPECT_EQ(s.Register.activePageCaption(), "Gebühren");
    EXPECT_EQ(s.Editorpathedit.text(), "/home/jürgen/edit");
    EXPECT_EQ(s.NrListBox.items(), (std::vector<std::string>{"Ärzte", "Müller"}));
    EXPECT_EQ(core::entryArea(first.settingsFile(), "MÜLLER", 0, 0, 15), 1);
    s.Editorpathedit.setText("/home/jörg/Übersicht öffnen");
    first.costWindow().close();
    resetProgram();

    core::Program& second = started();
    EXPECT_EQ(second.settingsDialog().Editorpathedit.text(), "/home/jörg/Übersicht öffnen");
    EXPECT_EQ(second.settingsDialog().Register.activePageCaption(), "Gebühren");
    EXPECT_EQ(second.settingsDialog().NrListBox.items(), (std::vector<std::string>{"Ärzte", "Müller"}));
}

TEST_F(SettingsPersistence, TheCloseWritesEveryValueInOneReplace) {
    core::Program& p = startedWith("[Fonebook]\nMailbox=1\n");
    const ReplaceCounter replaces;
    p.costWindow().close();
    EXPECT_EQ(replaces.value(), 1);
    EXPECT_EQ(
        readFile(iniPath()),
        "[Fonebook]\nMailbox=1\n\n"
        "[Window]\nTop=100\nLeft=100\nAlwaysOnTop=1\nHideIfPos=0\nMinimized=0\nActivePage=Optionen\n\n"
        "[Sensors]\nStartbutton=0\nCurrentAmount=1\nTotalAmount=1\nAmountsSince=0\nTimeRemaining=1\n"
        "CD-Status=1\nChargeTime=1\nChargeArea=0\nTarget=0\nStatusLEDs=1\n\n"
        "[Options]\nEditor=\nCD-Delay=11\nWaitForTime=50\nCD-AutoDetect=0\nSignal=1\nFestivalsDetect=1\n\n"
        "[Values]\nCurrent=0\nTotal=0\nSince=19.12.96\nMostExp=0\nLongest=00:00:00\nSelNo=-1\nSelArea=-1\n");
}

// Read with a default and bounds; a value equal to the default is taken unbounded.
TEST_F(SettingsPersistence, BoundedValuesComeIntoTheirBounds) {
    struct Case {
        const char* ini;
        std::function<int(core::Program&)> value;
        int expected;
    };
    const auto waitForTime = [](core::Program& p) {
        return int{p.meter().waitForTime};
    };
    const auto interval = [](core::Program& p) {
        return p.costWindow().Timer.interval();
    };
    const auto delay = [](core::Program& p) {
        return std::stoi(p.settingsDialog().CDDelay.text());
    };
    const auto top = [](core::Program& p) {
        return p.costWindow().top();
    };
    const auto bottom = [](core::Program& p) {
        return p.costWindow().top() + p.costWindow().height();
    };
    const auto left = [](core::Program& p) {
        return p.costWindow().left();
    };
    const auto port = [](core::Program& p) {
        return p.settingsDialog().ComSelectBox.itemIndex() + 1;
    };
    const auto page = [](core::Program& p) {
        return p.settingsDialog().Register.pageIndex();
    };
    metrics.screenHeight = 200;
    metrics.screenWidth = 800;
    const Case cases[] = {
        {"[Options]\r\nWaitForTime=0\r\n", waitForTime, 1},
        {"[Options]\r\nWaitForTime=150\r\n", waitForTime, 99},
        {"[Options]\r\nWaitForTime=kurz\r\n", waitForTime, 50},
        {"[Options]\r\nWaitForTime=$20\r\n", waitForTime, 32},
        {"[Options]\r\nInterval=10\r\n", interval, 50},
        {"[Options]\r\nInterval=5000\r\n", interval, 1000},
        {"[Options]\r\nCD-Delay=120\r\n", delay, 99},
        {"[Options]\r\nCD-Delay=-5\r\n", delay, 0},
        // Exactly the default is taken even when it places the window partly below the screen.
        {"[Window]\r\nTop=100\r\n", top, 100},
        {"[Window]\r\nTop=101\r\n", bottom, 200},
        {"[Window]\r\nTop=-20\r\n", top, 0},
        // With every row shown the window is taller than the screen: the upper bound, a negative top.
        {"[Window]\r\nTop=-20\r\n[Sensors]\r\nStartbutton=1\r\nAmountsSince=1\r\nChargeArea=1\r\nTarget="
         "1\r\n",
         bottom, 200},
        {"[Window]\r\nLeft=-20\r\n", left, 0},
        {"[Window]\r\nLeft=5000\r\n", left, 800 - (113 + 2 * 3)},
        {"[Options]\r\nCOM-Port=4\r\n", port, 2}, // the highest present port is COM2
        {"[Options]\r\nCOM-Port=0\r\n", port, 0},
        {"[Options]\r\nCOM-Port=Modem\r\n", port, 0},
        {"[Window]\r\nActivePage=Nirgends\r\n", page, ui::SettingsDialog::kOptionsPage},
        {"[Window]\r\nActivePage=Telefonv.\r\n", page, ui::SettingsDialog::kPhoneBookPage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        resetProgram();
        core::Program& p = startedWith(c.ini);
        EXPECT_EQ(c.value(p), c.expected);
    }
}

// The load sets "Signal" before it knows the sound file, so that checking the box plays nothing at start.
TEST_F(SettingsPersistence, TheLoadPlaysNoSound) {
    writeFile(home / "quendal.WAV", "RIFF");
    core::Program& p = startedWith("[Options]\r\nSignal=1\r\n");
    EXPECT_TRUE(p.settingsDialog().WAVonImpuls.checked());
    EXPECT_TRUE(sound.played.empty());
    p.settingsDialog().WAVonImpuls.setChecked(false);
    p.settingsDialog().WAVonImpuls.setChecked(true);
    EXPECT_EQ(sound.played, std::vector<std::filesystem::path>{home / "quendal.WAV"})
        << "the user's check plays it";
}

// A stored port between the lowest and the highest present one is selected even when it is absent
// itself; the port choice then refuses it.
// The absent port is selected, so the port choice runs and rejects it; the caption names no port yet, so
// the selection is cleared and no port is watched.
TEST_F(SettingsPersistence, AnAbsentPortInsideTheRangeIsSelectedAndRejected) {
    ports.words = {0x3F8, 0, 0x3E8, 0};
    core::Program& p = startedWith("[Options]\r\nCOM-Port=2\r\n");
    ASSERT_EQ(dialogs.captions(), std::vector<std::string>{"Fehler"});
    EXPECT_EQ(dialogs.shown().front().text, "Diesen COM-Port gibt es in Ihrem\r\nComputer nicht oder er ist "
                                            "von\r\neinem anderen Gerät (Maus) belegt.");
    EXPECT_EQ(p.settingsDialog().ComSelectBox.itemIndex(), -1);
    EXPECT_EQ(p.meter().portBase, 0);
}

TEST_F(SettingsPersistence, ResetButtonsAreDisabledOnlyForZeroTotalsAndExtremes) {
    struct Case {
        const char* total;
        const char* mostExpensive;
        const char* longest;
        bool resetAll;
        bool resetExtremes;
    };
    const Case cases[] = {
        {"0", "0", "00:00:00", false, false},
        {"1380", "0", "00:00:00", true, false},
        {"0", "276", "00:00:00", false, true},
        {"0", "0", "00:00:01", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("Total=") + c.total + " MostExp=" + c.mostExpensive +
                     " Longest=" + c.longest);
        resetProgram();
        core::Program& p =
            startedWith(std::string("[Values]\r\nTotal=") + c.total + "\r\nMostExp=" + c.mostExpensive +
                        "\r\nLongest=" + c.longest + "\r\n");
        EXPECT_EQ(p.settingsDialog().ResetAllButton.enabled(), c.resetAll);
        EXPECT_EQ(p.settingsDialog().ResetExtremButton.enabled(), c.resetExtremes);
    }
}

// An amount or a longest duration that cannot be read would be lost at the next save: the user is told
// which value it was, and it counts as 0. An empty value holds nothing and counts as 0 without a word.
TEST_F(SettingsPersistence, UnreadableAmountsAndTimesAreReportedAndCountAsZero) {
    struct Case {
        const char* values;
        std::vector<std::string> named; // the lines of the box
    };
    const Case cases[] = {
        {"Total=12x", {"[Values] Total=12x (keine ganze Dezimalzahl)"}},
        {"Current=2147483648", {"[Values] Current=2147483648 (keine ganze Dezimalzahl)"}},
        {"MostExp=1,38", {"[Values] MostExp=1,38 (keine ganze Dezimalzahl)"}},
        {"Longest=keine Zeit", {"[Values] Longest=keine Zeit (keine Uhrzeit)"}},
        {"Longest=24:00:00", {"[Values] Longest=24:00:00 (keine Uhrzeit)"}},
        {"Total=-3\r\nMostExp=drei", {"[Values] MostExp=drei (keine ganze Dezimalzahl)"}},
        {"Current=x\r\nLongest=1 Stunde",
         {"[Values] Current=x (keine ganze Dezimalzahl)", "[Values] Longest=1 Stunde (keine Uhrzeit)"}},
        {"Total=\r\nLongest=", {}},
        {"Total=+7\r\nCurrent=-0012", {}},
        // Amounts are decimal: the hexadecimal forms of the integer keys are no amount.
        {"Total=0x10\r\nMostExp=$FFFFFFFF",
         {"[Values] Total=0x10 (keine ganze Dezimalzahl)",
          "[Values] MostExp=$FFFFFFFF (keine ganze Dezimalzahl)"}},
        {"Current=-$10", {"[Values] Current=-$10 (keine ganze Dezimalzahl)"}},
    };
    const std::map<std::string, std::function<double(const MeterState&)>> valueOf = {
        {"Current",
         [](const MeterState& m) {
             return m.currentAmount;
         }},
        {"Total",
         [](const MeterState& m) {
             return m.totalAmount;
         }},
        {"MostExp",
         [](const MeterState& m) {
             return m.mostExpensive;
         }},
        {"Longest",
         [](const MeterState& m) {
             return std::chrono::duration<double>(m.longestDuration).count();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        resetProgram();
        const std::size_t before = dialogs.shown().size();
        core::Program& p = startedWith(std::string("[Values]\r\n") + c.values + "\r\n");
        const std::vector<ScriptedDialogs::Shown> boxes(dialogs.shown().begin() + before,
                                                        dialogs.shown().end());
        if (c.named.empty()) {
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Achtung");
        EXPECT_NE(boxes[0].text.find(iniPath().string()), std::string::npos);
        for (const std::string& line : c.named) {
            EXPECT_NE(boxes[0].text.find("\r\n" + line + "\r\n"), std::string::npos) << line;
        }
        for (const std::string& line : c.named) {
            const std::string key = line.substr(9, line.find('=') - 9);
            EXPECT_EQ(valueOf.at(key)(p.meter()), 0.0) << key;
        }
    }
}

// The tariff area of the next connection: the area of the entry chosen last, bounded to 15 and then to
// the areas the library lists; an entry number beyond the list falls back to "SelArea".
TEST_F(SettingsPersistence, TheNextAreaComesFromTheChosenEntryOrTheChosenArea) {
    struct Case {
        int selNo;
        int selArea;
        std::int16_t zoneIndex;
    };
    const Case cases[] = {
        {0, 1, 0}, // Arzt
        {1, 0, 1}, // Büro
        {2, 0, 1}, // Chef, stored 9: no such area, the nearest listed one
        {3, 1, 1}, // beyond the three entries
        {3, -1, 0}, {-1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("SelNo=" + std::to_string(c.selNo) + " SelArea=" + std::to_string(c.selArea));
        resetProgram();
        core::Program& p = startedWith("[Values]\r\nSelNo=" + std::to_string(c.selNo) +
                                       "\r\nSelArea=" + std::to_string(c.selArea) +
                                       "\r\n[Fonebook]\r\nChef=9\r\nBüro=1\r\nArzt=0\r\n");
        EXPECT_EQ(p.meter().zoneIndex, c.zoneIndex);
    }
}

// The library answers only for the areas it lists: a hand-edited "SelArea" becomes the nearest listed
// area, and stays in the file as it was.
TEST_F(SettingsPersistence, StoredAreaIsBroughtToTheNearestListedArea) {
    struct Case {
        const char* selArea;
        std::vector<std::string> areas;
        std::int16_t zoneIndex;
    };
    const Case cases[] = {
        {"1", {"Zone 1", "Zone 2"}, 1},
        {"20", {"Zone 1", "Zone 2"}, 1},
        {"20", {}, 0},
        {"0", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("SelArea=") + c.selArea + ", " + std::to_string(c.areas.size()) + " areas");
        resetProgram();
        fakeTariff().areas = c.areas;
        core::Program& p = startedWith(std::string("[Values]\r\nSelArea=") + c.selArea + "\r\n");
        EXPECT_EQ(p.meter().zoneIndex, c.zoneIndex);
        p.costWindow().close();
        EXPECT_EQ(stored("Values", "SelArea"), c.selArea);
    }
}

TEST_F(SettingsPersistence, SavingWithoutAChosenPortKeepsTheStoredPort) {
    ports.words = {0, 0, 0, 0};
    core::Program& p = startedWith("[Options]\r\nCOM-Port=3\r\n");
    EXPECT_EQ(p.settingsDialog().ComSelectBox.itemIndex(), -1);
    p.costWindow().close();
    EXPECT_EQ(stored("Options", "COM-Port"), "3");
}

// Where the window system never tells where a window is (Wayland), the stored place is kept as it was
// stored, also one beyond this screen, for the next session on a window system that places windows.
TEST_F(SettingsPersistence, APlaceTheWindowSystemNeverToldKeepsTheStoredOne) {
    core::Program& p = startedWith("[Window]\r\nTop=4000\r\nLeft=60\r\n");
    ASSERT_LT(p.costWindow().top(), 4000) << "brought onto the screen";
    p.costWindow().setPlaceKnown(false);
    p.costWindow().setTop(-30); // what such a window system says of the window
    p.costWindow().setLeft(-3);
    p.costWindow().close();
    EXPECT_EQ(stored("Window", "Top"), "4000");
    EXPECT_EQ(stored("Window", "Left"), "60");
}

// "LogFile", "WavFile" and "Interval" are read, never written: removed from the file, they return to
// their defaults.
TEST_F(SettingsPersistence, ReadOnlyKeysAreNeverWritten) {
    core::Program& first = startedWith("[Options]\r\nInterval=300\r\n");
    EXPECT_EQ(first.costWindow().Timer.interval(), 300);
    first.meter().logFileName = "/tmp/anderswo.LOG";
    first.costWindow().Timer.setInterval(999);
    first.costWindow().close();
    EXPECT_EQ(stored("Options", "LogFile"), "<missing>");
    EXPECT_EQ(stored("Options", "WavFile"), "<missing>");
    EXPECT_EQ(stored("Options", "Interval"), "300");
}

// A relative "LogFile" or "WavFile" lies in the program directory, not in the directory the program was
// started from: the log line, the monthly budget and the unit sound all use these names.
TEST_F(SettingsPersistence, RelativeFileNamesLieInTheProgramDirectory) {
    const MeterState& m =
        startedWith("[Options]\r\nLogFile=Anrufe.LOG\r\nWavFile=ton/Glocke.WAV\r\n").meter();
    EXPECT_EQ(m.logFileName, (home / "Anrufe.LOG").string());
    EXPECT_EQ(m.wavFileName, (home / "ton/Glocke.WAV").string());
}

// The time form keeps only the time of day: a connection of a day or more reads back as the rest.
TEST_F(SettingsPersistence, ALongestConnectionOfADayOrMoreReadsBackAsItsTimeOfDay) {
    core::Program& first = started();
    first.meter().longestDuration = std::chrono::days(1) + encodeTime(0, 30, 0);
    first.costWindow().close();
    EXPECT_EQ(stored("Values", "Longest"), "00:30:00");
    resetProgram();
    EXPECT_EQ(started().meter().longestDuration, encodeTime(0, 30, 0));
}

// At the end of a charged connection only the section "Values" is written, in one replace.
TEST_F(SettingsPersistence, TheValuesAreWrittenOnTheirOwn) {
    const std::string window = "[Window]\r\nTop=40\r\n";
    core::Program& p = startedWith(window + "[Values]\r\nTotal=12\r\n");
    MeterState& m = p.meter();
    m.currentAmount = 36;
    m.totalAmount = 48;
    m.mostExpensive = 36;
    m.longestDuration = encodeTime(0, 5, 0);
    m.selNo = 2;
    p.costWindow().setTop(300);
    const platform::ProgramPaths paths{home.path(), home / "quendal"};
    const platform::RegionalSettings regional = platform::RegionalSettings::german();
    const ReplaceCounter replaces;
    core::PhoneBookEntries phoneBook;
    core::saveValues({p.settingsFile(), m, p.costWindow(), p.settingsDialog(), paths, regional, metrics,
                      dialogs, phoneBook},
                     {});
    EXPECT_EQ(replaces.value(), 1);
    EXPECT_EQ(readFile(iniPath()), window + "[Values]\r\nTotal=48\r\nCurrent=36\r\nSince=19.12.96\r\n"
                                            "MostExp=36\r\nLongest=00:05:00\r\nSelNo=2\r\nSelArea=-1\r\n");
}

// A charged call's totals reach the file when it stops, not only at the close: a crash afterwards loses
// nothing of it. Nothing else of the settings is written then.
TEST_F(SettingsPersistence, TheValuesAreWrittenWhenAChargedCallStops) {
    ports.words = {0x3F8, 0, 0, 0};
    core::Program& p = startedWith("[Options]\r\nCOM-Port=1\r\n[Values]\r\nTotal=1380\r\n");
    p.showCostWindow();
    ui::CostWindow& cost = p.costWindow();
    ASSERT_TRUE(cost.StartStopButton.enabled());
    cost.StartStopButton.click();
    clock.advanceSeconds(5.2);
    cost.Timer.fire(); // the selection's deadline has passed: the first unit is charged
    ASSERT_TRUE(p.meter().online);
    ASSERT_FALSE(p.meter().selectionPending);
    EXPECT_EQ(profile::readString(iniPath(), "Values", "Total", ""), "1380");

    cost.StartStopButton.click();
    ASSERT_FALSE(p.meter().online);
    const std::int32_t total = p.meter().totalAmount;
    EXPECT_GT(total, 1380);
    EXPECT_EQ(profile::readString(iniPath(), "Values", "Total", ""), std::to_string(total));
    EXPECT_EQ(profile::readString(iniPath(), "Values", "Current", ""),
              std::to_string(p.meter().currentAmount));
    EXPECT_EQ(profile::readString(iniPath(), "Window", "Top", "<missing>"), "<missing>");
}

} // namespace
} // namespace quendal::testing
