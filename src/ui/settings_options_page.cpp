// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page "Optionen" of the settings dialog: the COM port, automatic detection, the unit signal, the
// carrier delay, the editor for the log and the holidays.

#include "ui/settings_dialog.h"

namespace quendal::ui {

void SettingsDialog::layOutOptionsPage() {
    constexpr int kGroupLeft = 8;
    constexpr int kGroupWidth = kPageWidth - 2 * kGroupLeft; // 323
    constexpr int kInnerLeft = 12;
    constexpr int kInnerWidth = kGroupWidth - 2 * kInnerLeft; // 299
    constexpr int kGap = 4;
    constexpr int kCheckBoxGroupHeight = 42;
    constexpr int kLabelHeight = 16;
    constexpr int kFieldHeight = 21;
    constexpr int kTop = 19; // below the group's caption and its frame

    // Two rows of two buttons, each row as high as a radio button.
    ComSelectBox.setCaption("&COM-Port");
    ComSelectBox.setItems({" 1", " 2", " 3", " 4"});
    ComSelectBox.setColumns(2);
    ComSelectBox.setBounds(kGroupLeft, 4, kGroupWidth, 60);
    int top = ComSelectBox.top() + ComSelectBox.height() + kGap;

    AutoDetectBox.setCaption("Verbindungsbeginn/-ende");
    AutoDetectBox.setBounds(kGroupLeft, top, kGroupWidth, kCheckBoxGroupHeight);
    CarrierDetectAuto.setCaption("  Auto&matisch erkennen");
    CarrierDetectAuto.setBounds(kInnerLeft, kTop, kInnerWidth, 20);
    CarrierDetectAuto.setEnabled(false);
    top += kCheckBoxGroupHeight + kGap;

    PlayWAVBox.setCaption("Gebührenimpuls");
    PlayWAVBox.setBounds(kGroupLeft, top, kGroupWidth, kCheckBoxGroupHeight);
    WAVonImpuls.setCaption(" &WAV-Signalton");
    WAVonImpuls.setBounds(kInnerLeft, kTop, kInnerWidth, 20);
    top += kCheckBoxGroupHeight + kGap;

    // "etwa 11 Sekunden"
    CDDelayBox.setCaption("&Trägerton-Verzögerung");
    CDDelayBox.setBounds(kGroupLeft, top, kGroupWidth, 44);
    Label13.setText("etwa");
    Label13.setBounds(kInnerLeft, kTop + 3, 32, kLabelHeight);
    CDDelay.setBounds(48, kTop, 28, kFieldHeight);
    CDDelay.setEditMask("00;1; ");
    CDDelay.setMaxLength(2);
    Label14.setText("Sekunden");
    Label14.setBounds(82, kTop + 3, 80, kLabelHeight);
    top += CDDelayBox.height() + kGap;

    EditorpathBox.setCaption("&Pfad eines Editors");
    EditorpathBox.setBounds(kGroupLeft, top, kGroupWidth, 46);
    // The path stays as typed: paths are case-sensitive.
    Editorpathedit.setBounds(kInnerLeft, kTop + 1, kInnerWidth, kFieldHeight);
    Editorpathedit.setMaxLength(254);
    top += EditorpathBox.height() + kGap;

    // The check box without caption switches the holidays named in the group's caption on and off.
    FeiertagBox.setCaption("&Feiertage mit Ermäßigung berücksichtigen");
    FeiertagBox.setBounds(kGroupLeft, top, kGroupWidth, kPageHeight - 4 - top);
    FeierTagCheck.setBounds(kInnerLeft, kTop + 2, 17, 17);
    FeierTagCheck.setEnabled(false);
    constexpr int kListLeft = kInnerLeft + 17 + 8;
    Feiertagsliste.setBounds(kListLeft, kTop + 1, kGroupWidth - kInnerLeft - kListLeft,
                             FeiertagBox.height() - kTop - 1 - 8);
    Feiertagsliste.setSorted(false);
}

} // namespace quendal::ui
