// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/application.h"
#include "ui/controls/find_control.h"
#include "ui/cost_window.h"
#include "ui/selection_window.h"
#include "ui/settings_dialog.h"

#include <gtest/gtest.h>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace quendal::ui {
namespace {

// Builds the program's three windows and checks the state they have straight after construction:
// texts, hints, flags, sizes, alignments, order and parents. The fixture gives each test fresh
// windows; the tables name a window by this enumeration and a control by its name, which form()
// and control() turn into objects. Two tests read the text tables in opposite directions, one from
// the table to the controls and one from the controls to the table, so a control can neither lose
// a listed text nor gain an unlisted one. Where a test compares lists of children, their order
// counts too.
enum class Window { Cost, Selection, Settings };

// The three windows as start-up creates them: the cost window first (the main form), then the settings
// dialog, then the selection window.
class Forms : public ::testing::Test {
  protected:
    Form& form(Window window) {
        switch (window) {
        case Window::Cost:
            return cost;
        case Window::Selection:
            return selection;
        case Window::Settings:
            return settings;
        }
        // Reached only by a value outside the enumerators. Without it such a call would run off
        // the end of a function that returns a reference, which is undefined.
        return cost;
    }
    // Finds a control by its name within one window. An unknown name fails the test but still
    // yields a usable object, the form itself, so callers need no null check; their own checks
    // then run against the form and may add further failures.
    Control& control(Window window, const char* name) {
        Control* found = findControl(form(window), name);
        if (found == nullptr) {
            ADD_FAILURE() << "no control " << name;
            return form(window);
        }
        return *found;
    }

    // Members are constructed in the order of declaration and destroyed in reverse. The
    // application must therefore stay first: the windows take it in their constructors and are
    // gone before it is. Moving CostWindow behind another window would change the start-up order
    // that the tests reproduce.
    Application application;
    CostWindow cost{application};
    SettingsDialog settings{application};
    SelectionWindow selection{application};
};

// The caption or text a control shows, empty for kinds without one.
std::string textOf(const Control& control) {
    // The kind is found by trying one cast after the other, and the first match decides. Should
    // one of these kinds derive from another, the derived one has to come first if its text is
    // read differently.
    if (const auto* label = dynamic_cast<const Label*>(&control)) {
        return label->text();
    }
    if (const auto* button = dynamic_cast<const Button*>(&control)) {
        return button->caption();
    }
    if (const auto* box = dynamic_cast<const CheckBox*>(&control)) {
        return box->caption();
    }
    if (const auto* group = dynamic_cast<const RadioGroup*>(&control)) {
        return group->caption();
    }
    if (const auto* group = dynamic_cast<const GroupBox*>(&control)) {
        return group->caption();
    }
    if (const auto* panel = dynamic_cast<const Panel*>(&control)) {
        return panel->caption();
    }
    if (const auto* item = dynamic_cast<const MenuItem*>(&control)) {
        return item->caption();
    }
    // An edit field's content counts as its text, so a field that starts filled must be listed in
    // the tables.
    if (const auto* edit = dynamic_cast<const Edit*>(&control)) {
        return edit->text();
    }
    if (const auto* page = dynamic_cast<const NotebookPage*>(&control)) {
        return page->caption();
    }
    // A kind without a branch above looks as if it had no text. A new kind with a caption needs
    // its own branch, or the completeness test will not notice its texts.
    return {};
}

// These two name the enabled column of the tables, so that a row does not end in a bare true or
// false that could be taken for the visible column.
constexpr bool kOn = true;
constexpr bool kOff = false;

// One row describes the start state of one control. Texts are compared character by character,
// including the "&" before an access key, leading spaces and line breaks. A row may also repeat
// the defaults, as that of Panel0 does.
struct TextCase {
    // Unique within a window only: Label1 is in both the cost window and the settings dialog,
    // OKButton in both the selection window and the settings dialog. Hence one table for each
    // window.
    const char* name;
    const char* text;
    const char* hint;
    bool enabled;
    // Rows leave this out unless the control starts hidden. LEDon and LEDoff set it to false while
    // they are enabled, so the two flags are independent.
    bool visible = true;
};

// Every control with a fixed text or hint, and every control that starts disabled or hidden. A control not
// listed here must start with no text, no hint, enabled and visible.
const TextCase kCostTexts[] = {
    {"Panel0", "", "", kOn},
    {"StartStopButton", "S&tarten", "", kOff},
    {"Panel1", "", "Einzelkosten der aktuellen Verbindung", kOn},
    {"Label1", "Einzel:", "", kOn},
    {"Einkostenlabel", "", "", kOn},
    {"Panel2", "", "Gesamtkosten aller Verbindungen", kOn},
    {"Label2", "Gesamt:", "", kOn},
    {"Panel3", "", "", kOn},
    {"Panel4", "", "Verbleibende Zeit bis zur nächsten Einheit", kOn},
    {"Label3", "Restzeit:", "", kOff},
    {"Panel5", "", "Verbindungsstatus/-dauer", kOn},
    {"CarrierLabel", "Offline", "", kOn},
    {"Panel6", "", "Aktuell gültige Tarifzeit", kOn},
    {"Panel7", "", "Aktuell gültiger Tarifbereich", kOn},
    {"Panel8", "", "Ziel der aktuellen Verbindung", kOn},
    {"Targetlabel", "", "", kOff},
    {"Panel9", "", "", kOn},
    {"Panel9a", "", "", kOn},
    {"DTRLabel", "DTR", "Data Terminal Ready", kOn},
    {"DSRLabel", "DSR", "Data Set Ready", kOn},
    {"CTSLabel", "CTS", "Clear To Send", kOn},
    {"RTSLabel", "RTS", "Request To Send", kOn},
    {"CDLabel", "DCD", "Data Carrier Detect", kOn},
    {"RILabel", "RI", "Ring Indicator", kOn},
    {"SDLabel", "TxD", "Transmit Data", kOn},
    {"RDLabel", "RxD", "Receive Data", kOn},
    {"LEDon", "", "", kOn, false},
    {"LEDoff", "", "", kOn, false},
    {"mTarifinfo", "&Tarifinformation", "", kOn},
    {"mEditLogFile", "&Logdatei zeigen", "", kOn},
    {"mHelp", "&Hilfe", "", kOn},
    {"mMinimieren", "&Minimieren", "", kOn},
    {"mStartStop", "S&tarten", "", kOff},
    {"mQuit", "&Schließen", "", kOn},
    {"mEigenschaften", "E&igenschaften", "", kOn},
};

// Controls of this window that are missing here, such as NrListBox and TimeLeftGauge, are held to
// the defaults by the completeness test.
const TextCase kSelectionTexts[] = {
    {"Rufnummer", "&Rufnummer", "", kOn},
    {"Tarifbereichframe", "Tarifbereich", "", kOn},
    {"OKButton", "", "", kOn},
    {"Cancelbutton", "&Abbrechen", "", kOn},
};

// The notebook's pages are listed as controls of their own, under names that equal their captions,
// such as "Gebühren" and "Telefonv.". A page's name and its caption are still separate values and
// are looked up and compared separately.
const TextCase kSettingsTexts[] = {
    {"Ansicht", "Ansicht", "", kOn},
    {"AlwaysOnTopBox", "Ansicht des Kosten&fensters", "", kOn},
    {"AlwaysOnTop", "  &Immer im Vordergrund (falls sichtbar)", "", kOn},
    {"HideIfPossible", "  Nur anzeigen, wenn &COM-Port geöffnet", "", kOn},
    {"Kostenfensterbox", "An&zeigen im Kostenfenster", "", kOn},
    {"AnzCheckBox0", "  Start-Button für &manuellen Betrieb", "", kOn},
    {"AnzCheckBox1", "  &Einzelkosten der Verbindung", "", kOn},
    {"AnzCheckBox2", "  &Gesamtkosten aller Verbindungen", "", kOn},
    {"AnzCheckBox3", "  &Beginn der aktuellen Abrechnung", "", kOn},
    {"AnzCheckBox4", "  &Restzeit bis zur nächsten Einheit", "", kOn},
    {"AnzCheckBox5", "  Verbindungs&status und -dauer", "", kOn},
    {"AnzCheckBox6", "  Aktuell gültige &Tarifzeit", "", kOn},
    {"AnzCheckBox7", "  Tarifbereich der &Verbindung", "", kOn},
    {"AnzCheckBox8", "  &Ziel der aktuellen Verbindung", "", kOn},
    {"AnzCheckBox9", "  M&odemstatus-Anzeigedioden", "", kOn},
    {"Gebühren", "Gebühren", "", kOn},
    {"Gesamtgebbox", "Gesamtgebühren", "", kOn},
    {"Label7", "Erfassung seit", "", kOn},
    {"Label8", "Kosten insgesamt", "", kOn},
    {"Label9", "Einheiten insgesamt", "", kOn},
    {"ResetAllButton", "&Summe zurücksetzen", "", kOn},
    {"LogEditButton", "&Logdatei editieren", "", kOn},
    {"Einzelgebbox", "Einzelverbindungen", "", kOn},
    {"Label1", "Letzte Verbindung", "", kOn},
    {"Label2", "Teuerste Verbindung", "", kOn},
    {"Label3", "Längste Verbindung", "", kOn},
    {"ResetExtremButton", "&Extremwerte zurücksetzen", "", kOn},
    {"Telefonv.", "Telefonv.", "", kOn},
    {"Phonebookbox", "Telefonverzeichnis", "", kOn},
    {"BereichHintPanel", "", "", kOn},
    {"DelNrButton", "&Löschen", "", kOff},
    {"NrCountPanel", "", "", kOn},
    {"EditNrFrame", "Bearbeiten/Hinzufügen", "", kOn},
    {"Label6", "Verzeichniseintrag:", "", kOn},
    {"Label11", "Zugehöriger Tarifbereich:", "", kOn},
    {"AddNrButton", "&Hinzufügen", "", kOn},
    {"EditNrButton", "&Übernehmen", "", kOn},
    {"WaitForTimeBox", "&Beginn einer Verbindung", "", kOn},
    {"Label15", "Auswahl-Fenster", "", kOn},
    {"Label16", "Sek. anzeigen", "", kOn},
    {"WaitMoreButton", "", "", kOn},
    {"Waitlessbutton", "", "", kOn},
    {"Optionen", "Optionen", "", kOn},
    {"ComSelectBox", "&COM-Port", "", kOn},
    {"AutoDetectBox", "Verbindungsbeginn/-ende", "", kOn},
    {"CarrierDetectAuto", "  Auto&matisch erkennen", "", kOff},
    {"PlayWAVBox", "Gebührenimpuls", "", kOn},
    {"WAVonImpuls", " &WAV-Signalton", "", kOn},
    {"CDDelayBox", "&Trägerton-Verzögerung", "", kOn},
    {"Label13", "etwa", "", kOn},
    {"Label14", "Sekunden", "", kOn},
    {"EditorpathBox", "&Pfad eines Editors", "", kOn},
    {"FeiertagBox", "&Feiertage mit Ermäßigung berücksichtigen", "", kOn},
    {"FeierTagCheck", "", "", kOff},
    {"Info", "Info", "", kOn},
    {"Label12", "Quendal Version 1.10", "", kOn},
    {"TarifInfoBx", "", "", kOn},
    {"LizenzLabel",
     "Freie Software unter der GNU General Public License,\nVersion 3 oder später, ohne jede "
     "Gewährleistung.\n"
     "Die mitgelieferten Tarifbibliotheken und ihre\nSchnittstelle stehen unter der MIT-Lizenz.",
     "", kOn},
    {"OKButton", "OK", "", kOn},
    {"HelpButton", "Hilfe", "", kOn},
};

// The tables differ in length, and a span lets one loop serve them all without a copy. It stays
// valid because the tables have static storage.
std::span<const TextCase> textCases(Window window) {
    switch (window) {
    case Window::Cost:
        return kCostTexts;
    case Window::Selection:
        return kSelectionTexts;
    case Window::Settings:
        return kSettingsTexts;
    }
    // For a value outside the enumerators the span is empty, and a loop over it checks nothing.
    return {};
}

// The loops over all windows take them from here. A window left out would be skipped without a
// failure.
constexpr Window kWindows[] = {Window::Cost, Window::Selection, Window::Settings};

// Goes from the table to the controls, so a listed control that was removed or renamed fails in
// control(). The checks do not stop at the first difference: one run reports each row that is
// wrong.
TEST_F(Forms, ControlsStartWithTheirFixedTextsHintsAndStates) {
    for (const Window window : kWindows) {
        for (const TextCase& expected : textCases(window)) {
            // The form's name is part of the trace because a control's name alone, such as Label3,
            // can belong to two windows.
            SCOPED_TRACE(form(window).name() + "." + expected.name);
            const Control& actual = control(window, expected.name);
            EXPECT_EQ(textOf(actual), expected.text);
            EXPECT_EQ(actual.hint(), expected.hint);
            EXPECT_EQ(actual.enabled(), expected.enabled);
            EXPECT_EQ(actual.visible(), expected.visible);
        }
    }
}

// Goes the other way, from the controls to the table, and catches what the first direction cannot
// see. Gesamtkostenlabel, for example, is not listed, so it must start with no text and no hint,
// enabled and visible.
TEST_F(Forms, EveryControlWithATextOrAnInitialStateIsInTheTable) {
    for (const Window window : kWindows) {
        // Collected anew for each window: a name listed for one window must not excuse a control
        // of the same name in another.
        std::set<std::string> listed;
        for (const TextCase& entry : textCases(window)) {
            listed.insert(entry.name);
        }
        for (const Control* control : allControls(form(window))) {
            // Listed controls have their values compared in the test above; only the rest are held
            // to the defaults here.
            if (listed.count(control->name()) != 0) {
                continue;
            }
            SCOPED_TRACE(form(window).name() + "." + control->name());
            EXPECT_EQ(textOf(*control), "");
            EXPECT_EQ(control->hint(), "");
            EXPECT_TRUE(control->enabled());
            EXPECT_TRUE(control->visible());
        }
    }
}

TEST_F(Forms, WindowsHaveTheirNamesCaptionsSizesAndBorders) {
    struct Case {
        const char* name;
        const char* caption;
        Window window;
        int clientWidth;
        int clientHeight;
        Form::Border border;
        bool centred;
        bool minimizable; // only the cost window is minimised, by its menu or the stored setting
    };
    const Case cases[] = {
        {"QNMainform", "Quendal", Window::Cost, 113, 237, Form::Border::Dialog, false, true},
        {"SelectForm", "", Window::Selection, 351, 228, Form::Border::DialogWithoutSystemMenu, true, false},
        {"Settingsform", "Eigenschaften von Quendal", Window::Settings, 355, 407, Form::Border::Dialog, true,
         false},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.name);
        const Form& actual = form(expected.window);
        EXPECT_EQ(actual.name(), expected.name);
        EXPECT_EQ(actual.caption(), expected.caption);
        EXPECT_EQ(actual.clientWidth(), expected.clientWidth);
        EXPECT_EQ(actual.clientHeight(), expected.clientHeight);
        EXPECT_EQ(actual.border(), expected.border);
        EXPECT_EQ(actual.centred(), expected.centred);
        EXPECT_EQ(actual.minimizable(), expected.minimizable);
        // Constructing a window does not show it.
        EXPECT_FALSE(actual.visible());
    }
    // The class name is a constant of its own and differs from the form's name checked above by
    // the leading "T". Renaming the form does not change it.
    EXPECT_EQ(kCostWindowClassName, "TQNMainform");
    // The cost window is the first that the fixture constructs with the application, and it must
    // be the one registered as the main form.
    EXPECT_EQ(application.mainForm(), &cost);
    EXPECT_TRUE(selection.stayOnTop());
}

TEST_F(Forms, LabelsHaveTheirAlignment) {
    struct Case {
        const char* name;
        Window window;
        Alignment alignment;
    };
    // SinceLabel and Sincelabel differ in one letter's case only. They are two controls in two
    // windows, one centred and the other aligned right, so the spelling must be kept exactly.
    const Case cases[] = {
        {"Label1", Window::Cost, Alignment::Left},
        {"Einkostenlabel", Window::Cost, Alignment::Right},
        {"Label2", Window::Cost, Alignment::Left},
        {"Gesamtkostenlabel", Window::Cost, Alignment::Right},
        {"SinceLabel", Window::Cost, Alignment::Center},
        {"Label3", Window::Cost, Alignment::Left},
        {"RestZeitLabel", Window::Cost, Alignment::Right},
        {"CarrierLabel", Window::Cost, Alignment::Center},
        {"Onlinetimelabel", Window::Cost, Alignment::Right},
        {"Tariflabel", Window::Cost, Alignment::Center},
        {"ZonenLabel", Window::Cost, Alignment::Center},
        {"Targetlabel", Window::Cost, Alignment::Center},
        {"Sincelabel", Window::Settings, Alignment::Right},
        {"GesamtkostDisplay", Window::Settings, Alignment::Right},
        {"GesEinheitDisplay", Window::Settings, Alignment::Right},
        {"EinzKostDisplay", Window::Settings, Alignment::Right},
        {"MostExpDisplay", Window::Settings, Alignment::Right},
        {"LongestDisplay", Window::Settings, Alignment::Right},
        {"Label12", Window::Settings, Alignment::Center},
        {"TarifInfoLabel", Window::Settings, Alignment::Center},
        {"LizenzLabel", Window::Settings, Alignment::Center},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.name);
        const auto* label = dynamic_cast<const Label*>(&control(expected.window, expected.name));
        // The pointer is used in the next line, so the test has to stop here. A name that was not
        // found ends here as well, because control() then returns the form, which is no label.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->alignment(), expected.alignment);
    }
}

TEST_F(Forms, CostWindowPanelsStackAsIfAllWereShown) {
    struct Case {
        const char* name;
        int left;
        int top;
        int width;
        int height;
    };
    // Each top is the sum of the heights above it: Panel0 takes 25, and the eight panels after it
    // 18 each, so Panel8 starts at 25 + 7 * 18 = 151 and the last row at 169. Panel9 and Panel9a
    // share that row, 57 + 56 = 113 wide. A changed height moves the top of each panel below it.
    const Case cases[] = {
        {"Panel0", 0, 0, 113, 25},   {"Panel1", 0, 25, 113, 18},   {"Panel2", 0, 43, 113, 18},
        {"Panel3", 0, 61, 113, 18},  {"Panel4", 0, 79, 113, 18},   {"Panel5", 0, 97, 113, 18},
        {"Panel6", 0, 115, 113, 18}, {"Panel7", 0, 133, 113, 18},  {"Panel8", 0, 151, 113, 18},
        {"Panel9", 0, 169, 57, 67},  {"Panel9a", 57, 169, 56, 67},
    };
    // The panels in the order in which the form holds them, which must be that of the table.
    // Children of other kinds are passed over, so they may stand between the panels.
    std::vector<std::string> panelOrder;
    for (const Control* child : cost.children()) {
        if (dynamic_cast<const Panel*>(child) != nullptr) {
            panelOrder.push_back(child->name());
        }
    }
    // The loop below indexes panelOrder by the table's rows, so a shorter list would be read
    // beyond its end.
    ASSERT_EQ(panelOrder.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& expected = cases[i];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(panelOrder[i], expected.name);
        const Control& panel = control(Window::Cost, expected.name);
        EXPECT_EQ(panel.parent(), &cost);
        EXPECT_EQ(panel.left(), expected.left);
        EXPECT_EQ(panel.top(), expected.top);
        EXPECT_EQ(panel.width(), expected.width);
        EXPECT_EQ(panel.height(), expected.height);
    }
}

TEST_F(Forms, CostWindowLabelsLampsMenuAndTimer) {
    EXPECT_TRUE(cost.StartStopButton.font().bold);
    EXPECT_FALSE(cost.StartStopButton.tabStop());

    for (const Control* control : allControls(cost)) {
        const auto* label = dynamic_cast<const Label*>(control);
        // The label is tested before its parent is asked for, since the cast yields null for other
        // kinds of control. Labels that do not lie directly on a panel are left out.
        if (label != nullptr && dynamic_cast<const Panel*>(label->parent()) != nullptr) {
            SCOPED_TRACE(label->name());
            EXPECT_EQ(label->height(), 16);
            EXPECT_FALSE(label->autoSize());
        }
    }
    EXPECT_EQ(cost.Targetlabel.left(), 2);
    // The margin on the right equals the one on the left: with a panel 113 wide and a left edge of
    // 2, the width is 109.
    EXPECT_EQ(cost.Targetlabel.width(), cost.Panel8.width() - 2 * cost.Targetlabel.left());
    // Onlinetimelabel lies transparently over the right part of CarrierLabel.
    EXPECT_TRUE(cost.Onlinetimelabel.transparent());
    // Integer division: for a panel width of 113 the label may start at 56 or further right. Its
    // right edge must meet that of CarrierLabel exactly.
    EXPECT_GE(cost.Onlinetimelabel.left(), cost.Panel5.width() / 2);
    EXPECT_EQ(cost.Onlinetimelabel.left() + cost.Onlinetimelabel.width(),
              cost.CarrierLabel.left() + cost.CarrierLabel.width());

    // LEDon and LEDoff, both hidden by kCostTexts, hold one picture each, lit and dark. The other
    // lamps are visible and start dark.
    for (const Lamp* lamp : {&cost.DTR, &cost.DSR, &cost.CTS, &cost.RTS, &cost.CD, &cost.RI, &cost.SD,
                             &cost.RD, &cost.LEDon, &cost.LEDoff}) {
        SCOPED_TRACE(lamp->name());
        EXPECT_EQ(lamp->width(), 15);
        EXPECT_EQ(lamp->height(), 10);
        EXPECT_EQ(lamp->picture(), lamp == &cost.LEDon ? Lamp::Picture::Lit : Lamp::Picture::Dark);
    }

    // The names are compared in menu order. The separators' numbers do not follow it: mpopLeer2
    // comes before mpopLeer1.
    std::vector<std::string> menu;
    for (const Control* item : cost.PopupMenu.children()) {
        menu.push_back(item->name());
    }
    EXPECT_EQ(menu,
              (std::vector<std::string>{"mTarifinfo", "mEditLogFile", "mHelp", "mMinimieren", "mStartStop",
                                        "mpopLeer2", "mQuit", "mpopLeer1", "mEigenschaften"}));
    EXPECT_TRUE(cost.mpopLeer1.separator());
    EXPECT_TRUE(cost.mpopLeer2.separator());
    EXPECT_FALSE(cost.mStartStop.separator());
    EXPECT_TRUE(cost.PopupMenu.autoPopup());

    EXPECT_EQ(cost.Timer.interval(), 1000);
    // The timer already runs after construction; the test makes no call to start it.
    EXPECT_TRUE(cost.Timer.running());
}

TEST_F(Forms, SelectionWindowListsAndCountdownBar) {
    EXPECT_TRUE(selection.NrListBox.sorted());
    EXPECT_FALSE(selection.Tarifbereichbox.sorted());
    EXPECT_TRUE(selection.NrListBox.buttonFaceBackground());
    EXPECT_TRUE(selection.Tarifbereichbox.buttonFaceBackground());
    EXPECT_EQ(selection.NrListBox.parent(), &selection.Rufnummer);
    EXPECT_EQ(selection.Tarifbereichbox.parent(), &selection.Tarifbereichframe);

    // Bevel1 spans the bottom of the window, with the bar inside it.
    EXPECT_EQ(selection.Bevel1.left(), 0);
    // Together with the left edge of 0 and the check below, this ties the bevel to the window's
    // client size, 351 by 228, so resizing the window means moving the bevel too.
    EXPECT_EQ(selection.Bevel1.width(), selection.clientWidth());
    EXPECT_EQ(selection.Bevel1.top() + selection.Bevel1.height(), selection.clientHeight());
    EXPECT_EQ(selection.TimeLeftGauge.parent(), &selection.Bevel1);
    EXPECT_EQ(selection.TimeLeftGauge.minimum(), 0);

    // Rufnummer on the left, the areas upper right, OK and Cancel below them.
    EXPECT_LT(selection.Rufnummer.left(), selection.Tarifbereichframe.left());
    // The buttons are checked by their relation to each other and not by fixed positions: each may
    // start exactly at the lower edge of what is above it, or further down, but must not overlap
    // it.
    EXPECT_GE(selection.OKButton.top(),
              selection.Tarifbereichframe.top() + selection.Tarifbereichframe.height());
    EXPECT_GE(selection.Cancelbutton.top(), selection.OKButton.top() + selection.OKButton.height());
}

TEST_F(Forms, SettingsDialogNotebookAndFieldProperties) {
    // Stops the test if the count differs, because the loop below asks for the pages 0 to 4.
    ASSERT_EQ(settings.Register.pageCount(), 5);
    const char* const captions[] = {"Ansicht", "Gebühren", "Telefonv.", "Optionen", "Info"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(settings.Register.page(i).caption(), captions[i]);
        // The notebook's children are its pages in the same order, so a page's index is also its
        // place among the children.
        EXPECT_EQ(settings.Register.children().at(static_cast<std::size_t>(i)), &settings.Register.page(i));
    }
    // The index counts from zero, so 3 is the fourth page, "Optionen". The dialog starts on it,
    // not on the first page.
    EXPECT_EQ(settings.Register.pageIndex(), 3);
    EXPECT_EQ(settings.Register.activePageCaption(), "Optionen");
    const int notebookBottom = settings.Register.top() + settings.Register.height();
    EXPECT_GE(settings.OKButton.top(), notebookBottom);
    EXPECT_GE(settings.HelpButton.top(), notebookBottom);

    // The leading space belongs to each item, so a search for "1" would not equal " 1". No item is
    // selected at the start, which the index -1 below stands for.
    EXPECT_EQ(settings.ComSelectBox.items(), (std::vector<std::string>{" 1", " 2", " 3", " 4"}));
    EXPECT_EQ(settings.ComSelectBox.columns(), 2);
    EXPECT_EQ(settings.ComSelectBox.itemIndex(), -1);
    // The two places of the mask's first part agree with the maximum length of 2; the two values
    // have to be changed together.
    EXPECT_EQ(settings.CDDelay.editMask(), "00;1; ");
    EXPECT_EQ(settings.CDDelay.maxLength(), 2);
    EXPECT_EQ(settings.Editorpathedit.maxLength(), 254);
    settings.Editorpathedit.setText("/usr/bin/mousepad --new-window"); // paths are case-sensitive
    // The text is 30 characters long, far below the limit of 254, so it must come back uncut as
    // well as with its case unchanged.
    EXPECT_EQ(settings.Editorpathedit.text(), "/usr/bin/mousepad --new-window");
    EXPECT_EQ(settings.NewNrEdit.maxLength(), 20);
    EXPECT_EQ(settings.NewZoneBox.dropDownCount(), 4);
    EXPECT_TRUE(settings.NrListBox.sorted());
    EXPECT_FALSE(settings.Feiertagsliste.sorted());
    EXPECT_EQ(settings.FeierTagCheck.parent(), &settings.FeiertagBox);
    EXPECT_EQ(settings.Feiertagsliste.parent(), &settings.FeiertagBox);
    EXPECT_EQ(settings.TarifInfoLabel.parent(), &settings.TarifInfoBx);

    // Both buttons have an empty caption in kSettingsTexts, so it is the arrow that tells them
    // apart.
    EXPECT_EQ(settings.WaitMoreButton.glyph(), Button::Glyph::ArrowUp);
    EXPECT_EQ(settings.Waitlessbutton.glyph(), Button::Glyph::ArrowDown);
    EXPECT_EQ(settings.WaitMoreButton.top(), settings.Waitlessbutton.top());
    // The two stand in one row, up before down. They may touch but not overlap.
    EXPECT_LE(settings.WaitMoreButton.left() + settings.WaitMoreButton.width(),
              settings.Waitlessbutton.left());
}

// Lookup by name, on which control() and the tables rest, is only unambiguous while no name occurs
// twice in a form. With a duplicate, findControl could return just one of the two, and checks
// meant for the other would silently run on it.
TEST_F(Forms, ControlNamesAreUniqueWithinAFormAndFound) {
    for (const Window window : kWindows) {
        SCOPED_TRACE(form(window).name());
        std::set<std::string> names;
        for (Control* control : allControls(form(window))) {
            EXPECT_FALSE(control->name().empty());
            // insert() reports false for a name already in the set, so the failure names the
            // second bearer.
            EXPECT_TRUE(names.insert(control->name()).second) << "twice: " << control->name();
            EXPECT_EQ(findControl(form(window), control->name()), control);
            EXPECT_EQ(control->form(), &form(window));
        }
        // The fixture's control() relies on null for an unknown name to report it.
        EXPECT_EQ(findControl(form(window), "NoSuchControl"), nullptr);
    }
    // These are found although they are no direct children of their forms: mEigenschaften is an
    // item of PopupMenu, and TimeLeftGauge lies in Bevel1. The search has to descend through the
    // whole tree.
    EXPECT_EQ(findControl(cost, "mEigenschaften"), &cost.mEigenschaften);
    EXPECT_EQ(findControl(settings, "Waitlessbutton"), &settings.Waitlessbutton);
    EXPECT_EQ(findControl(selection, "TimeLeftGauge"), &selection.TimeLeftGauge);
}

// Walks each page's children in the order they are held and remembers where the last one ended. A
// child at 8 with a height of 50 sets the bottom to 58, so the next may start at 58 or lower down,
// but not at 57. Gaps are allowed, while two groups side by side would fail, as would groups
// created in another order than they are shown.
TEST_F(Forms, SettingsPagesStackTheirGroupsTopToBottomInCreationOrder) {
    for (int i = 0; i < settings.Register.pageCount(); ++i) {
        const NotebookPage& page = settings.Register.page(i);
        SCOPED_TRACE(page.caption());
        // Starts again at the page's upper edge, so the first group must not have a negative top.
        int bottom = 0;
        for (const Control* child : page.children()) {
            EXPECT_GE(child->top(), bottom) << child->name();
            bottom = child->top() + child->height();
        }
    }
}

} // namespace
} // namespace quendal::ui
