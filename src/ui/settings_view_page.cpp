// The page "Ansicht" of the settings dialog: whether the cost window stays on top, and which of its
// panels it shows.

#include "ui/settings_dialog.h"

#include <array>
#include <utility>

namespace quendal::ui {

void SettingsDialog::layOutViewPage() {
    constexpr int kGroupLeft = 8;
    constexpr int kGroupWidth = kPageWidth - 2 * kGroupLeft;
    constexpr int kBoxLeft = 12;
    constexpr int kBoxWidth = kGroupWidth - 2 * kBoxLeft;
    constexpr int kBoxHeight = 20;
    constexpr int kFirstBoxTop = 18;
    constexpr int kBoxPitch = 23;

    AlwaysOnTopBox.setCaption("Ansicht des Kosten&fensters");
    AlwaysOnTopBox.setBounds(kGroupLeft, 8, kGroupWidth, 68);
    AlwaysOnTop.setCaption("  &Immer im Vordergrund (falls sichtbar)");
    AlwaysOnTop.setBounds(kBoxLeft, kFirstBoxTop, kBoxWidth, kBoxHeight);
    HideIfPossible.setCaption("  Nur anzeigen, wenn &COM-Port geöffnet");
    HideIfPossible.setBounds(kBoxLeft, kFirstBoxTop + kBoxPitch, kBoxWidth, kBoxHeight);

    Kostenfensterbox.setCaption("An&zeigen im Kostenfenster");
    Kostenfensterbox.setBounds(kGroupLeft, 84, kGroupWidth, 246);
    const std::array<std::pair<CheckBox*, const char*>, 10> panels = {{
        {&AnzCheckBox0, "  Start-Button für &manuellen Betrieb"},
        {&AnzCheckBox1, "  &Einzelkosten der Verbindung"},
        {&AnzCheckBox2, "  &Gesamtkosten aller Verbindungen"},
        {&AnzCheckBox3, "  &Beginn der aktuellen Abrechnung"},
        {&AnzCheckBox4, "  &Restzeit bis zur nächsten Einheit"},
        {&AnzCheckBox5, "  Verbindungs&status und -dauer"},
        {&AnzCheckBox6, "  Aktuell gültige &Tarifzeit"},
        {&AnzCheckBox7, "  Tarifbereich der &Verbindung"},
        {&AnzCheckBox8, "  &Ziel der aktuellen Verbindung"},
        {&AnzCheckBox9, "  M&odemstatus-Anzeigedioden"},
    }};
    int top = kFirstBoxTop;
    for (const auto& [box, caption] : panels) {
        box->setCaption(caption);
        box->setBounds(kBoxLeft, top, kBoxWidth, kBoxHeight);
        top += kBoxPitch;
    }
}

} // namespace quendal::ui
