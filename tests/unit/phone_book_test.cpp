// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The phone book on the page "Telefonv.": the list as the file holds it, the buttons offered for the text
// and area being edited, and the writes that go to the file before the list changes.

#include "core/phone_book.h"
#include "store/profile.h"
#include "support/program_fixture.h"

#include <functional>
#include <sys/stat.h>

namespace quendal::testing {
namespace {

using platform::DialogAnswer;

// Records the focus requests of a control, which the renderer would carry out.
class FocusRecorder final : public ui::ControlObserver {
  public:
    void controlChanged(ui::Control&, ui::Change change) override {
        if (change == ui::Change::Focus) {
            ++requests;
        }
    }
    int requests = 0;
};

class PhoneBook : public ProgramTest {
  protected:
    ui::SettingsDialog& startedWith(const std::string& ini) {
        if (!ini.empty()) {
            writeFile(iniPath(), ini);
        }
        core::Program& p = program();
        EXPECT_EQ(p.start(), core::Program::StartResult::Running);
        return p.settingsDialog();
    }
    std::string stored(std::string_view key) const {
        return profile::readString(iniPath(), "Fonebook", key, "<missing>");
    }
    // The user types a text and chooses an area.
    void edit(ui::SettingsDialog& s, const std::string& text, int area) {
        s.NewNrEdit.setText(text);
        s.NewZoneBox.chooseByUser(area);
    }
    std::string offered(const ui::SettingsDialog& s) const {
        return std::string(s.AddNrButton.enabled() ? "Hinzufügen" : "") +
               (s.EditNrButton.enabled() ? "Übernehmen" : "");
    }
};

TEST_F(PhoneBook, ListsTheEntriesSortedWhateverTheOrderOfTheFileAndLeavesOutDeletedOnes) {
    ui::SettingsDialog& s =
        startedWith("[Fonebook]\r\nzeta=0\r\nÄrzte=1\r\nbank=0\r\nGelöscht= \r\nArzt=1\r\n"
                    "Leer=\r\nBANK=1\r\n");
    EXPECT_EQ(s.NrListBox.items(), (std::vector<std::string>{"Arzt", "Ärzte", "bank", "zeta"}));
    EXPECT_EQ(s.NrListBox.itemIndex(), 0);
    EXPECT_EQ(s.NewNrEdit.text(), "Arzt");
    EXPECT_EQ(s.BereichHintPanel.caption(), "Zone 2");
    EXPECT_EQ(s.NewZoneBox.itemIndex(), 1);
    EXPECT_EQ(s.NrCountPanel.caption(), "4 Einträge");
    EXPECT_TRUE(s.DelNrButton.enabled());
    EXPECT_EQ(offered(s), "");
}

TEST_F(PhoneBook, AnEmptyPhoneBookShowsNoEntryAndTheFirstArea) {
    ui::SettingsDialog& s = startedWith("[Fonebook]\r\nGelöscht= \r\n");
    EXPECT_EQ(s.NrListBox.count(), 0);
    EXPECT_EQ(s.NrListBox.itemIndex(), -1);
    EXPECT_EQ(s.NrCountPanel.caption(), "0 Einträge");
    EXPECT_EQ(s.BereichHintPanel.caption(), "");
    EXPECT_EQ(s.NewNrEdit.text(), "");
    EXPECT_EQ(s.NewZoneBox.itemIndex(), 0);
    EXPECT_FALSE(s.DelNrButton.enabled());
    EXPECT_EQ(offered(s), "");
}

// The key list has no size limit: a phone book far beyond 8192 bytes of names is listed whole.
TEST_F(PhoneBook, ThousandsOfEntriesAreAllListed) {
    std::string ini = "[Fonebook]\r\n";
    for (int i = 0; i < 3000; ++i) {
        ini += "Teilnehmer " + std::to_string(10000 + i) + "=" + std::to_string(i % 2) + "\r\n";
    }
    ui::SettingsDialog& s = startedWith(ini);
    EXPECT_EQ(s.NrListBox.count(), 3000);
    EXPECT_EQ(s.NrListBox.item(2999), "Teilnehmer 12999");
    EXPECT_EQ(s.NrCountPanel.caption(), "3000 Einträge");
}

// A stored area the library does not list shows as the nearest listed one; the file keeps it.
TEST_F(PhoneBook, AStoredAreaOutsideTheLibrarysListShowsAsTheNearestListedArea) {
    ui::SettingsDialog& s = startedWith("[Fonebook]\r\nFern=7\r\n");
    EXPECT_EQ(s.BereichHintPanel.caption(), "Zone 2");
    EXPECT_EQ(s.NewZoneBox.itemIndex(), 1);
    s.NewNrEdit.setText("fern");
    EXPECT_EQ(offered(s), "") << "the entry as shown is the entry as stored";
    EXPECT_EQ(stored("Fern"), "7");
}

TEST_F(PhoneBook, TheButtonsOfferWhatTheTextAndAreaWouldChange) {
    struct Case {
        const char* text;
        int area;
        const char* offered;
    };
    const Case cases[] = {
        {"Mailbox", 1, ""},            // an entry with its own area
        {"Mailbox", 0, "Übernehmen"},  // an entry with another area
        {"MAILBOX", 0, "Übernehmen"},  // a text that differs only in case is that entry
        {" Mailbox ", 1, ""},          // the file keeps no blanks at either end of a key
        {"Büro", 0, "Hinzufügen"},     // a new text
        {"Gelöscht", 0, "Hinzufügen"}, // a deleted entry's text
        {"", 0, ""},                   // nothing to add
        {"   ", 1, ""},
    };
    ui::SettingsDialog& s = startedWith("[Fonebook]\r\nMailbox=1\r\nGelöscht= \r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\", area " + std::to_string(c.area));
        edit(s, c.text, c.area);
        EXPECT_EQ(offered(s), c.offered);
    }
}

TEST_F(PhoneBook, AddingWritesTheEntryAndSelectsItWhereItWasSortedIn) {
    ui::SettingsDialog& s = startedWith("[Fonebook]\r\nArzt=0\r\nZentrale=0\r\n");
    edit(s, "Mailbox", 1);
    s.AddNrButton.click();
    EXPECT_EQ(stored("Mailbox"), "1");
    EXPECT_EQ(s.NrListBox.items(), (std::vector<std::string>{"Arzt", "Mailbox", "Zentrale"}));
    EXPECT_EQ(s.NrListBox.itemIndex(), 1);
    EXPECT_EQ(s.BereichHintPanel.caption(), "Zone 2");
    EXPECT_EQ(s.NrCountPanel.caption(), "3 Einträge");
    EXPECT_EQ(offered(s), "");
    EXPECT_TRUE(s.DelNrButton.enabled());
}

TEST_F(PhoneBook, AnAdditionToAnEmptyPhoneBookEnablesDeletion) {
    ui::SettingsDialog& s = startedWith("");
    edit(s, "  Büro  ", 1);
    s.AddNrButton.click();
    EXPECT_EQ(stored("Büro"), "1");
    EXPECT_EQ(s.NrListBox.items(), std::vector<std::string>{"Büro"}) << "listed as the file holds it";
    EXPECT_TRUE(s.DelNrButton.enabled());
    resetProgram();
    EXPECT_EQ(startedWith("").NrListBox.items(), std::vector<std::string>{"Büro"});
}

TEST_F(PhoneBook, ADeletedEntryAddedAgainIsAnEntryAgain) {
    ui::SettingsDialog& s = startedWith("[Fonebook]\r\nArzt=0\r\nMailbox= \r\n");
    EXPECT_EQ(core::entryArea(program().settingsFile(), "Mailbox", 0, 0, 15), 0);
    edit(s, "Mailbox", 1);
    s.AddNrButton.click();
    EXPECT_EQ(readFile(iniPath()), "[Fonebook]\r\nArzt=0\r\nMailbox=1\r\n");
    resetProgram();
    EXPECT_EQ(startedWith("").NrListBox.items(), (std::vector<std::string>{"Arzt", "Mailbox"}));
}

TEST_F(PhoneBook, TakingOverAnotherAreaChangesTheFileButNotTheList) {
    ui::SettingsDialog& s = startedWith("[Fonebook]\r\nArzt=0\r\nMailbox=0\r\n");
    s.NrListBox.selectByUser(1);
    EXPECT_EQ(s.NewNrEdit.text(), "Mailbox");
    edit(s, "MAILBOX", 1);
    s.EditNrButton.click();
    EXPECT_EQ(readFile(iniPath()), "[Fonebook]\r\nArzt=0\r\nMailbox=1\r\n") << "the file's spelling stays";
    EXPECT_EQ(s.NrListBox.items(), (std::vector<std::string>{"Arzt", "Mailbox"}));
    EXPECT_EQ(s.NewNrEdit.text(), "Mailbox");
    EXPECT_EQ(s.BereichHintPanel.caption(), "Zone 2");
    EXPECT_EQ(offered(s), "");
}

TEST_F(PhoneBook, DeletingSelectsTheFollowingEntryOrTheNewLastOne) {
    struct Case {
        const char* name;
        int selected;
        std::vector<std::string> left;
        int selectedAfter;
    };
    const Case cases[] = {
        {"the middle entry", 1, {"Arzt", "Zentrale"}, 1},
        {"the last entry", 2, {"Arzt", "Mailbox"}, 1},
        {"the first entry", 0, {"Mailbox", "Zentrale"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetProgram();
        ui::SettingsDialog& s = startedWith("[Fonebook]\r\nZentrale=1\r\nArzt=0\r\nMailbox=1\r\n");
        s.NrListBox.selectByUser(c.selected);
        const std::string deleted = s.NrListBox.item(c.selected);
        s.DelNrButton.click();
        EXPECT_EQ(dialogs.shown().back().text,
                  "Wollen Sie den Eintrag \"" + deleted + "\" wirklich löschen ?");
        EXPECT_EQ(dialogs.shown().back().caption, "Frage");
        EXPECT_EQ(dialogs.shown().back().buttons, platform::DialogButtons::YesNo);
        EXPECT_EQ(stored(deleted), "") << "one blank, which reads as empty";
        EXPECT_NE(readFile(iniPath()).find(deleted + "= \r\n"), std::string::npos) << "the key stays";
        EXPECT_EQ(s.NrListBox.items(), c.left);
        EXPECT_EQ(s.NrListBox.itemIndex(), c.selectedAfter);
        EXPECT_EQ(s.NewNrEdit.text(), c.left[static_cast<std::size_t>(c.selectedAfter)]);
        EXPECT_EQ(s.NrCountPanel.caption(), "2 Einträge");
        EXPECT_TRUE(s.DelNrButton.enabled());
    }
}

// selNo, the entry chosen last, names the same entry after the list changed: an entry sorted in before it
// or deleted before it moves it, its own deletion makes it -1; an area chosen last stays chosen, and a
// number that named no entry (beyond the list) names none afterwards either.
TEST_F(PhoneBook, TheEntryChosenLastFollowsAdditionsAndDeletions) {
    struct Case {
        const char* name;
        const char* added;   // the entry added, or
        const char* deleted; // the entry deleted
        int selNo;
        int selNoAfter;
    };
    // The list: Arzt (0), Mailbox (1).
    const Case cases[] = {
        {"added before it", "Anna", nullptr, 1, 2},    {"added after it", "Zoo", nullptr, 1, 1},
        {"deleted before it", nullptr, "Arzt", 1, 0},  {"deleted after it", nullptr, "Mailbox", 0, 0},
        {"deleted itself", nullptr, "Mailbox", 1, -1}, {"an area chosen last", "Anna", nullptr, -1, -1},
        {"beyond the list", "Anna", nullptr, 5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetProgram();
        ui::SettingsDialog& s = startedWith("[Values]\r\nSelNo=" + std::to_string(c.selNo) +
                                            "\r\n[Fonebook]\r\nMailbox=1\r\nArzt=0\r\n");
        if (c.added != nullptr) {
            edit(s, c.added, 0);
            s.AddNrButton.click();
        } else {
            s.NrListBox.selectByUser(c.deleted == std::string("Arzt") ? 0 : 1);
            s.DelNrButton.click();
        }
        EXPECT_EQ(program().meter().selNo, c.selNoAfter);
    }
}

TEST_F(PhoneBook, DeletingTheOnlyEntryLeavesNothingSelectedAndDisablesDeletion) {
    ui::SettingsDialog& s = startedWith("[Fonebook]\r\nMailbox=1\r\n");
    s.DelNrButton.click();
    EXPECT_EQ(s.NrListBox.count(), 0);
    EXPECT_EQ(s.NrListBox.itemIndex(), -1);
    EXPECT_FALSE(s.DelNrButton.enabled());
    EXPECT_EQ(s.NewNrEdit.text(), "");
    EXPECT_EQ(s.NrCountPanel.caption(), "0 Einträge");
}

TEST_F(PhoneBook, AnsweringNoOrSelectingNothingChangesNothingButMovesTheFocusToTheList) {
    const std::string ini = "[Fonebook]\r\nArzt=0\r\nMailbox=1\r\n";
    ui::SettingsDialog& s = startedWith(ini);
    FocusRecorder focus;
    s.NrListBox.setObserver(&focus);
    dialogs.queueAnswer(DialogAnswer::No);
    s.DelNrButton.click();
    EXPECT_EQ(readFile(iniPath()), ini);
    EXPECT_EQ(s.NrListBox.items(), (std::vector<std::string>{"Arzt", "Mailbox"}));
    EXPECT_EQ(focus.requests, 1);

    s.NrListBox.setItemIndex(-1);
    const std::size_t boxes = dialogs.shown().size();
    s.DelNrButton.click();
    EXPECT_EQ(dialogs.shown().size(), boxes) << "no question without a selected entry";
    EXPECT_EQ(readFile(iniPath()), ini);
    EXPECT_EQ(focus.requests, 2);
    s.NrListBox.setObserver(nullptr);
}

// Such texts would be written as keys that no read finds again: the line would read as a section, a
// comment or a shorter key.
TEST_F(PhoneBook, TextsThatCouldNeverBeFoundAgainAreRefused) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"[Büro]", "Ein Verzeichniseintrag darf nicht mit \"[\" beginnen."},
        {" ;Notiz", "Ein Verzeichniseintrag darf nicht mit \";\" beginnen."},
        {"Tel=0815", "Ein Verzeichniseintrag darf kein \"=\" enthalten."},
    };
    const std::string ini = "[Fonebook]\r\nArzt=0\r\n";
    ui::SettingsDialog& s = startedWith(ini);
    for (const Case& c : cases) {
        for (ui::Button* button : {&s.AddNrButton, &s.EditNrButton}) {
            SCOPED_TRACE(std::string(c.text) + " with " + button->name());
            edit(s, c.text, 1);
            button->click();
            ASSERT_FALSE(dialogs.shown().empty());
            EXPECT_EQ(dialogs.shown().back().caption, "Fehler");
            EXPECT_EQ(dialogs.shown().back().text.substr(0, std::string_view(c.message).size()), c.message);
            EXPECT_EQ(readFile(iniPath()), ini);
            EXPECT_EQ(s.NrListBox.items(), std::vector<std::string>{"Arzt"});
        }
    }
}

// A write the file refuses is reported and ends the handler before the list changes.
TEST_F(PhoneBook, ARefusedWriteLeavesListAndFileInStep) {
    const std::string ini = "[Fonebook]\r\nArzt=0\r\nMailbox=1\r\n";
    ui::SettingsDialog& s = startedWith(ini);
    ASSERT_EQ(::chmod(iniPath().c_str(), 0444), 0);
    const std::string refusal = "Kann nicht nach " + iniPath().string() + " schreiben";

    edit(s, "Zentrale", 0);
    s.AddNrButton.click();
    EXPECT_EQ(dialogs.shown().back().text, refusal);
    EXPECT_EQ(dialogs.shown().back().caption, "Fehler");
    EXPECT_EQ(s.NrListBox.items(), (std::vector<std::string>{"Arzt", "Mailbox"}));

    s.NrListBox.selectByUser(1);
    s.DelNrButton.click(); // Yes to the question, then the refusal
    EXPECT_EQ(dialogs.shown().back().text, refusal);
    EXPECT_EQ(s.NrListBox.items(), (std::vector<std::string>{"Arzt", "Mailbox"}));
    EXPECT_EQ(s.NrListBox.itemIndex(), 1);
    EXPECT_EQ(readFile(iniPath()), ini);
}

// The settings file deleted, or replaced by one without the phone book, while the program runs: the close
// writes the entries the dialog lists with their areas as last known (as the start read them, or as the
// page wrote them since), and so does the page's next write, with its own entry. A section that is still
// there, edited by hand, is left as it stands.
TEST_F(PhoneBook, AFileThatLostThePhoneBookGetsItBack) {
    const auto entriesOf = [this](const std::filesystem::path& file) {
        std::string text;
        for (const profile::KeyValue& entry : profile::readSection(file, "Fonebook")) {
            text += entry.key + "=" + entry.value + " ";
        }
        return text;
    };
    struct Case {
        const char* name;
        std::function<void(ui::SettingsDialog&)> meanwhile;
        std::string expected;
    };
    const Case cases[] = {
        {"deleted, then the close", [this](ui::SettingsDialog&) { std::filesystem::remove(iniPath()); },
         "Arzt=1 Bank=$1 Mailbox=1 "},
        {"replaced without the section, then the close",
         [this](ui::SettingsDialog&) { writeFile(iniPath(), "[Window]\r\nTop=40\r\n"); },
         "Arzt=1 Bank=$1 Mailbox=1 "},
        {"deleted, then an addition",
         [this](ui::SettingsDialog& s) {
             std::filesystem::remove(iniPath());
             edit(s, "Zoo", 0);
             s.AddNrButton.click();
         },
         "Arzt=1 Bank=$1 Mailbox=1 Zoo=0 "},
        {"the section edited by hand",
         [this](ui::SettingsDialog&) { writeFile(iniPath(), "[Fonebook]\r\nArzt=0\r\n"); }, "Arzt=0 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetProgram();
        ui::SettingsDialog& s = startedWith("[Fonebook]\r\nZentrale=0\r\nArzt=0\r\nBank=$1\r\n");
        edit(s, "Mailbox", 1);
        s.AddNrButton.click();
        s.NrListBox.selectByUser(0);
        edit(s, "Arzt", 1);
        s.EditNrButton.click();
        s.NrListBox.selectByUser(3);
        ASSERT_EQ(s.NewNrEdit.text(), "Zentrale");
        s.DelNrButton.click();

        c.meanwhile(s);
        program().costWindow().close();
        EXPECT_EQ(entriesOf(iniPath()), c.expected);
    }
}

} // namespace
} // namespace quendal::testing
