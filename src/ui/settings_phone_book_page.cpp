// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page "Telefonv." of the settings dialog: the phone book, editing an entry, and the length of the
// destination selection.

#include "ui/settings_dialog.h"

namespace quendal::ui {

void SettingsDialog::layOutPhoneBookPage() {
    constexpr int kGroupLeft = 8;
    constexpr int kGroupWidth = kPageWidth - 2 * kGroupLeft; // 323
    constexpr int kInnerLeft = 12;
    constexpr int kInnerRight = kGroupWidth - kInnerLeft; // 311
    constexpr int kColumnGap = 8;
    constexpr int kLeftColumnWidth = 180;
    constexpr int kRightColumnLeft = kInnerLeft + kLeftColumnWidth + kColumnGap; // 200
    constexpr int kRightColumnWidth = kInnerRight - kRightColumnLeft;            // 111
    constexpr int kTop = 20;                                                     // below the group's caption
    constexpr int kLabelHeight = 16;
    constexpr int kFieldHeight = 21;
    constexpr int kButtonHeight = 25;

    Phonebookbox.setCaption("Telefonverzeichnis");
    Phonebookbox.setBounds(kGroupLeft, 8, kGroupWidth, 136);
    NrListBox.setBounds(kInnerLeft, kTop, kLeftColumnWidth, 104);
    NrListBox.setSorted(true);
    BereichHintPanel.setBounds(kRightColumnLeft, kTop, kRightColumnWidth, kFieldHeight);
    DelNrButton.setCaption("&Löschen");
    DelNrButton.setBounds(kRightColumnLeft, kTop + 29, kRightColumnWidth, kButtonHeight);
    // Only "&Löschen" starts disabled, until the phone book is loaded with entries; "&Hinzufügen" and
    // "&Übernehmen" start enabled, and showing the first entry at start-up disables them.
    DelNrButton.setEnabled(false);
    NrCountPanel.setBounds(kRightColumnLeft, kTop + 104 - kFieldHeight, kRightColumnWidth, kFieldHeight);

    // The edit row: the entry text (at most 20 characters) on the left, its tariff area on the right,
    // each with its button below. The caption of the area reaches to the group's edge.
    constexpr int kEditWidth = 130;
    constexpr int kAreaLeft = kInnerLeft + kEditWidth + kColumnGap; // 150
    constexpr int kAreaWidth = kInnerRight - kAreaLeft;             // 161
    constexpr int kAreaCaptionWidth = kGroupWidth - 4 - kAreaLeft;  // 169
    EditNrFrame.setCaption("Bearbeiten/Hinzufügen");
    EditNrFrame.setBounds(kGroupLeft, 152, kGroupWidth, 102);
    Label6.setText("Verzeichniseintrag:");
    Label6.setBounds(kInnerLeft, kTop, kEditWidth, kLabelHeight);
    NewNrEdit.setBounds(kInnerLeft, kTop + 18, kEditWidth, kFieldHeight);
    NewNrEdit.setMaxLength(20);
    Label11.setText("Zugehöriger Tarifbereich:");
    Label11.setBounds(kAreaLeft, kTop, kAreaCaptionWidth, kLabelHeight);
    NewZoneBox.setBounds(kAreaLeft, kTop + 18, kAreaWidth, kFieldHeight);
    NewZoneBox.setDropDownCount(4);
    AddNrButton.setCaption("&Hinzufügen");
    AddNrButton.setBounds(kInnerLeft, kTop + 47, kEditWidth, kButtonHeight);
    EditNrButton.setCaption("&Übernehmen");
    EditNrButton.setBounds(kAreaLeft, kTop + 47, kAreaWidth, kButtonHeight);

    // "Auswahl-Fenster 5,0 Sek. anzeigen" with the two step buttons side by side.
    constexpr int kStepSize = 22;
    WaitForTimeBox.setCaption("&Beginn einer Verbindung");
    WaitForTimeBox.setBounds(kGroupLeft, 262, kGroupWidth, 56);
    Label15.setText("Auswahl-Fenster");
    Label15.setBounds(kInnerLeft, 26, 110, kLabelHeight);
    WaitForTimeLabel.setBounds(126, 26, 30, kLabelHeight);
    WaitForTimeLabel.setAlignment(Alignment::Right);
    Label16.setText("Sek. anzeigen");
    Label16.setBounds(162, 26, 100, kLabelHeight);
    WaitMoreButton.setGlyph(Button::Glyph::ArrowUp);
    WaitMoreButton.setBounds(kInnerRight - 2 * kStepSize, 23, kStepSize, kStepSize);
    Waitlessbutton.setGlyph(Button::Glyph::ArrowDown);
    Waitlessbutton.setBounds(kInnerRight - kStepSize, 23, kStepSize, kStepSize);
}

} // namespace quendal::ui
