// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page "Ansicht" of the settings dialog: whether the cost window stays on top, and which of its
// panels it shows.

#include "ui/settings_dialog.h"

#include <array>

namespace quendal::ui {

void SettingsDialog::layOutViewPage() {
    constexpr int kGroupLeft = 8;
    constexpr int kGroupWidth = kPageWidth - 2 * kGroupLeft;
    constexpr int kBoxLeft = 12;
    constexpr int kBoxWidth = kGroupWidth - 2 * kBoxLeft;
    constexpr int kBoxHeight = 20;
    constexpr int kFirstBoxTop = 20; // below the group's caption and its frame
    constexpr int kBoxPitch = 22;

    AlwaysOnTopBox.setCaption("Ansicht des Kosten&fensters");
    AlwaysOnTopBox.setBounds(kGroupLeft, 8, kGroupWidth, 68);
    AlwaysOnTop.setCaption("  &Immer im Vordergrund (falls sichtbar)");
    AlwaysOnTop.setBounds(kBoxLeft, kFirstBoxTop, kBoxWidth, kBoxHeight);
    HideIfPossible.setCaption("  Nur anzeigen, wenn &COM-Port geöffnet");
    HideIfPossible.setBounds(kBoxLeft, kFirstBoxTop + kBoxPitch, kBoxWidth, kBoxHeight);

    Kostenfensterbox.setCaption("An&zeigen im Kostenfenster");
    Kostenfensterbox.setBounds(kGroupLeft, 84, kGroupWidth, 246);
    // In the order of the cost window's panels.
    constexpr std::array<const char*, kDisplayCheckBoxCount> captions = {
        "  Start-Button für &manuellen Betrieb", "  &Einzelkosten der Verbindung",
        "  &Gesamtkosten aller Verbindungen",    "  &Beginn der aktuellen Abrechnung",
        "  &Restzeit bis zur nächsten Einheit",  "  Verbindungs&status und -dauer",
        "  Aktuell gültige &Tarifzeit",          "  Tarifbereich der &Verbindung",
        "  &Ziel der aktuellen Verbindung",      "  M&odemstatus-Anzeigedioden",
    };
    int top = kFirstBoxTop;
    for (std::size_t i = 0; i < kDisplayCheckBoxCount; ++i) {
        displayCheckBoxes[i]->setCaption(captions[i]);
        displayCheckBoxes[i]->setBounds(kBoxLeft, top, kBoxWidth, kBoxHeight);
        top += kBoxPitch;
    }
}

} // namespace quendal::ui
