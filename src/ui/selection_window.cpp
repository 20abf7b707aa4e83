// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/selection_window.h"

namespace quendal::ui {
namespace {

// Places the selection window's controls at fixed coordinates, in two columns above a bar. The
// constructor fills neither list, and it leaves the window's caption to describeDestination and
// the OK button's to showCountdown. Positions count from the enclosing group, so both lists can
// share kListLeft and kListTop.
constexpr int kMargin = 8;
constexpr int kGroupTop = 8;
constexpr int kListLeft = 8;
constexpr int kListTop = 20; // below the group's caption and its frame
constexpr int kRightColumnLeft = 176;
constexpr int kRightColumnWidth = SelectionWindow::kClientWidth - kMargin - kRightColumnLeft; // 167
constexpr int kButtonHeight = 25;
constexpr int kBevelHeight = 20;
constexpr int kBevelTop = SelectionWindow::kClientHeight - kBevelHeight; // 208

} // namespace

SelectionWindow::SelectionWindow(Application& application)
    : Form(application, "SelectForm", kClientWidth, kClientHeight) {
    setBorder(Border::DialogWithoutSystemMenu);
    setCentred(true);
    setStayOnTop(true);
    // It comes up at the start of every call, beside the program that dials: the keys typed there stay
    // there.
    setActivatesWhenShown(false);

    Rufnummer.setCaption("&Rufnummer");
    // The group ends at 168, 8 short of the right column, and at 204, 4 above the bar.
    Rufnummer.setBounds(kMargin, kGroupTop, kRightColumnLeft - 2 * kMargin, kBevelTop - 4 - kGroupTop);
    NrListBox.setBounds(kListLeft, kListTop, Rufnummer.width() - 2 * kListLeft,
                        Rufnummer.height() - kListTop - kListLeft);
    NrListBox.setSorted(true);
    NrListBox.setButtonFaceBackground(true);

    Tarifbereichframe.setCaption("Tarifbereich");
    Tarifbereichframe.setBounds(kRightColumnLeft, kGroupTop, kRightColumnWidth, 126);
    Tarifbereichbox.setBounds(kListLeft, kListTop, Tarifbereichframe.width() - 2 * kListLeft,
                              Tarifbereichframe.height() - kListTop - kListLeft);
    // describeDestination takes the selected index as an index into NewZoneBox, so sorting here
    // could name the wrong area.
    Tarifbereichbox.setSorted(false);
    Tarifbereichbox.setButtonFaceBackground(true);

    // The group above ends at 134; the buttons span 142 to 167 and 173 to 198, clear of the bar at
    // 208.
    OKButton.setBounds(kRightColumnLeft, 142, kRightColumnWidth, kButtonHeight);
    Cancelbutton.setBounds(kRightColumnLeft, 173, kRightColumnWidth, kButtonHeight);
    Cancelbutton.setCaption("&Abbrechen");

    Bevel1.setBounds(0, kBevelTop, kClientWidth, kBevelHeight);
    TimeLeftGauge.setBounds(2, 2, kClientWidth - 4, kBevelHeight - 4);
}

} // namespace quendal::ui
