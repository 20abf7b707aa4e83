// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/meter_state.h"
#include "ui/controls/button.h"
#include "ui/controls/check_box.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/edit.h"
#include "ui/controls/form.h"
#include "ui/controls/label.h"
#include "ui/controls/list_box.h"
#include "ui/controls/notebook.h"
#include "ui/controls/panel.h"
#include "ui/controls/radio_group.h"

#include <array>
#include <cstddef>

namespace quendal::ui {

// The settings dialog "Eigenschaften von Quendal": every choice of the user and the charge statistics, on
// the five pages of the notebook Register, with OK and Hilfe below it. Each page is laid out in its own
// file (settings_*_page.cpp).
class SettingsDialog : public Form {
  public:
    static constexpr int kClientWidth = 355;
    static constexpr int kClientHeight = 407;
    enum PageIndex { kViewPage = 0, kChargesPage, kPhoneBookPage, kOptionsPage, kInfoPage };
    static constexpr std::size_t kDisplayCheckBoxCount = 10;

    explicit SettingsDialog(Application& application);

    ui::Notebook Register{this, "Register", {"Ansicht", "Gebühren", "Telefonv.", "Optionen", "Info"}};

    // Page "Ansicht": what the cost window shows and whether it stays on top.
    ui::GroupBox AlwaysOnTopBox{&Register.page(kViewPage), "AlwaysOnTopBox"};
    ui::CheckBox AlwaysOnTop{&AlwaysOnTopBox, "AlwaysOnTop"};
    ui::CheckBox HideIfPossible{&AlwaysOnTopBox, "HideIfPossible"};
    ui::GroupBox Kostenfensterbox{&Register.page(kViewPage), "Kostenfensterbox"};
    ui::CheckBox AnzCheckBox0{&Kostenfensterbox, "AnzCheckBox0"};
    ui::CheckBox AnzCheckBox1{&Kostenfensterbox, "AnzCheckBox1"};
    ui::CheckBox AnzCheckBox2{&Kostenfensterbox, "AnzCheckBox2"};
    ui::CheckBox AnzCheckBox3{&Kostenfensterbox, "AnzCheckBox3"};
    ui::CheckBox AnzCheckBox4{&Kostenfensterbox, "AnzCheckBox4"};
    ui::CheckBox AnzCheckBox5{&Kostenfensterbox, "AnzCheckBox5"};
    ui::CheckBox AnzCheckBox6{&Kostenfensterbox, "AnzCheckBox6"};
    ui::CheckBox AnzCheckBox7{&Kostenfensterbox, "AnzCheckBox7"};
    ui::CheckBox AnzCheckBox8{&Kostenfensterbox, "AnzCheckBox8"};
    ui::CheckBox AnzCheckBox9{&Kostenfensterbox, "AnzCheckBox9"};

    // Page "Gebühren": totals, extremes, their resets and the log.
    ui::GroupBox Gesamtgebbox{&Register.page(kChargesPage), "Gesamtgebbox"};
    ui::Label Label7{&Gesamtgebbox, "Label7"};
    ui::Label Sincelabel{&Gesamtgebbox, "Sincelabel"};
    ui::Label Label8{&Gesamtgebbox, "Label8"};
    ui::Label GesamtkostDisplay{&Gesamtgebbox, "GesamtkostDisplay"};
    ui::Label Label9{&Gesamtgebbox, "Label9"};
    ui::Label GesEinheitDisplay{&Gesamtgebbox, "GesEinheitDisplay"};
    ui::Button ResetAllButton{&Gesamtgebbox, "ResetAllButton"};
    ui::Button LogEditButton{&Gesamtgebbox, "LogEditButton"};
    ui::GroupBox Einzelgebbox{&Register.page(kChargesPage), "Einzelgebbox"};
    ui::Label Label1{&Einzelgebbox, "Label1"};
    ui::Label EinzKostDisplay{&Einzelgebbox, "EinzKostDisplay"};
    ui::Label Label2{&Einzelgebbox, "Label2"};
    ui::Label MostExpDisplay{&Einzelgebbox, "MostExpDisplay"};
    ui::Label Label3{&Einzelgebbox, "Label3"};
    ui::Label LongestDisplay{&Einzelgebbox, "LongestDisplay"};
    ui::Button ResetExtremButton{&Einzelgebbox, "ResetExtremButton"};

    // Page "Telefonv.": the phone book and the length of the destination selection.
    ui::GroupBox Phonebookbox{&Register.page(kPhoneBookPage), "Phonebookbox"};
    ui::ListBox NrListBox{&Phonebookbox, "NrListBox"};
    ui::Panel BereichHintPanel{&Phonebookbox, "BereichHintPanel"};
    ui::Button DelNrButton{&Phonebookbox, "DelNrButton"};
    ui::Panel NrCountPanel{&Phonebookbox, "NrCountPanel"};
    ui::GroupBox EditNrFrame{&Register.page(kPhoneBookPage), "EditNrFrame"};
    ui::Label Label6{&EditNrFrame, "Label6"};
    ui::Edit NewNrEdit{&EditNrFrame, "NewNrEdit"};
    ui::Label Label11{&EditNrFrame, "Label11"};
    ui::ComboBox NewZoneBox{&EditNrFrame, "NewZoneBox"};
    ui::Button AddNrButton{&EditNrFrame, "AddNrButton"};
    ui::Button EditNrButton{&EditNrFrame, "EditNrButton"};
    ui::GroupBox WaitForTimeBox{&Register.page(kPhoneBookPage), "WaitForTimeBox"};
    ui::Label Label15{&WaitForTimeBox, "Label15"};
    ui::Label WaitForTimeLabel{&WaitForTimeBox, "WaitForTimeLabel"};
    ui::Label Label16{&WaitForTimeBox, "Label16"};
    ui::Button WaitMoreButton{&WaitForTimeBox, "WaitMoreButton"};
    ui::Button Waitlessbutton{&WaitForTimeBox, "Waitlessbutton"};

    // Page "Optionen": port, automatic detection, unit signal, carrier delay, editor, holidays.
    ui::RadioGroup ComSelectBox{&Register.page(kOptionsPage), "ComSelectBox"};
    ui::GroupBox AutoDetectBox{&Register.page(kOptionsPage), "AutoDetectBox"};
    ui::CheckBox CarrierDetectAuto{&AutoDetectBox, "CarrierDetectAuto"};
    ui::GroupBox PlayWAVBox{&Register.page(kOptionsPage), "PlayWAVBox"};
    ui::CheckBox WAVonImpuls{&PlayWAVBox, "WAVonImpuls"};
    ui::GroupBox CDDelayBox{&Register.page(kOptionsPage), "CDDelayBox"};
    ui::Label Label13{&CDDelayBox, "Label13"};
    ui::Edit CDDelay{&CDDelayBox, "CDDelay"};
    ui::Label Label14{&CDDelayBox, "Label14"};
    ui::GroupBox EditorpathBox{&Register.page(kOptionsPage), "EditorpathBox"};
    ui::Edit Editorpathedit{&EditorpathBox, "Editorpathedit"};
    ui::GroupBox FeiertagBox{&Register.page(kOptionsPage), "FeiertagBox"};
    ui::CheckBox FeierTagCheck{&FeiertagBox, "FeierTagCheck"};
    ui::ListBox Feiertagsliste{&FeiertagBox, "Feiertagsliste"};

    // Page "Info": the program's version, the tariff library's version text and the licences.
    ui::Label Label12{&Register.page(kInfoPage), "Label12"};
    ui::GroupBox TarifInfoBx{&Register.page(kInfoPage), "TarifInfoBx"};
    ui::Label TarifInfoLabel{&TarifInfoBx, "TarifInfoLabel"};
    ui::Label LizenzLabel{&Register.page(kInfoPage), "LizenzLabel"};

    ui::Button OKButton{this, "OKButton"};
    ui::Button HelpButton{this, "HelpButton"};

    // The display check boxes: box i chooses the cost window's panel i (the settings file's "Sensors").
    const std::array<CheckBox*, kDisplayCheckBoxCount> displayCheckBoxes{
        &AnzCheckBox0, &AnzCheckBox1, &AnzCheckBox2, &AnzCheckBox3, &AnzCheckBox4,
        &AnzCheckBox5, &AnzCheckBox6, &AnzCheckBox7, &AnzCheckBox8, &AnzCheckBox9};

    // The length of the destination selection in seconds with one decimal, "5,0" for 50 tenths.
    void showWaitForTime(const MeterState& meter);

  private:
    // The client area of a notebook page, within which each page lays out its controls.
    static constexpr int kPageWidth = 339;
    static constexpr int kPageHeight = 338;

    void layOutViewPage();
    void layOutChargesPage();
    void layOutPhoneBookPage();
    void layOutOptionsPage();
    void layOutInfoPage();
};

} // namespace quendal::ui
