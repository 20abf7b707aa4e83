// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page "Gebühren" of the settings dialog: totals and extremes with their resets, and the log.

#include "ui/settings_dialog.h"

#include <array>

namespace quendal::ui {
namespace {

// Lays out the charges page as two groups of equal height, one above the other, both with three
// statistics rows and a button row. layOutChargesPage pairs captions with value labels, layOutRows
// stacks them, and the position it returns places the buttons. The value labels get bounds and an
// alignment here but no text.
constexpr int kGroupLeft = 8;
constexpr int kInnerLeft = 12;
constexpr int kCaptionWidth = 150;
constexpr int kLabelHeight = 16;
constexpr int kFirstRowTop = 22;
constexpr int kRowPitch = 22;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 8;
// The rows end at 22 + 3 * 22 = 88, the buttons span 96 to 121, and 11 remain below. A fourth row
// would move the button's end to 143, past the frame, so the height must grow with the rows.
constexpr int kGroupHeight = 132; // three rows and a button row

// One statistics row: the caption at the left, its value right-aligned up to the group's inner right edge.
struct Row {
    Label& caption;
    const char* text;
    Label& value;
};

// Returns the top that a further row would have, so the caller places its buttons without counting
// rows.
template <std::size_t N> int layOutRows(const std::array<Row, N>& rows, int innerRight) {
    int top = kFirstRowTop;
    for (const Row& row : rows) {
        row.caption.setText(row.text);
        row.caption.setBounds(kInnerLeft, top, kCaptionWidth, kLabelHeight);
        const int valueLeft = kInnerLeft + kCaptionWidth + 8;
        row.value.setBounds(valueLeft, top, innerRight - valueLeft, kLabelHeight);
        row.value.setAlignment(Alignment::Right);
        top += kRowPitch;
    }
    return top;
}

} // namespace

void SettingsDialog::layOutChargesPage() {
    constexpr int kGroupWidth = kPageWidth - 2 * kGroupLeft;
    constexpr int kInnerRight = kGroupWidth - kInnerLeft;
    constexpr int kInnerWidth = kInnerRight - kInnerLeft;

    const std::array<Row, 3> totals = {{
        {Label7, "Erfassung seit", Sincelabel},
        {Label8, "Kosten insgesamt", GesamtkostDisplay},
        {Label9, "Einheiten insgesamt", GesEinheitDisplay},
    }};
    const std::array<Row, 3> extremes = {{
        {Label1, "Letzte Verbindung", EinzKostDisplay},
        {Label2, "Teuerste Verbindung", MostExpDisplay},
        {Label3, "Längste Verbindung", LongestDisplay},
    }};

    Gesamtgebbox.setCaption("Gesamtgebühren");
    Gesamtgebbox.setBounds(kGroupLeft, 8, kGroupWidth, kGroupHeight);
    const int totalsButtonTop = layOutRows(totals, kInnerRight) + kButtonGap;
    // 299 - 8 halves to 145, rounded down; the right button is placed back from the inner right
    // edge, so the gap becomes 9.
    const int halfWidth = (kInnerWidth - 8) / 2;
    ResetAllButton.setCaption("&Summe zurücksetzen");
    ResetAllButton.setBounds(kInnerLeft, totalsButtonTop, halfWidth, kButtonHeight);
    LogEditButton.setCaption("&Logdatei editieren");
    LogEditButton.setBounds(kInnerRight - halfWidth, totalsButtonTop, halfWidth, kButtonHeight);

    Einzelgebbox.setCaption("Einzelverbindungen");
    Einzelgebbox.setBounds(kGroupLeft, 8 + kGroupHeight + 8, kGroupWidth, kGroupHeight);
    // These labels belong to the second group, so their rows start at 22 again.
    const int extremesButtonTop = layOutRows(extremes, kInnerRight) + kButtonGap;
    ResetExtremButton.setCaption("&Extremwerte zurücksetzen");
    ResetExtremButton.setBounds(kInnerLeft, extremesButtonTop, kInnerWidth, kButtonHeight);
}

} // namespace quendal::ui
