// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/selection_steps.h"

#include "core/phone_book.h"
#include "core/tariff_area.h"

namespace quendal::core {
namespace {

// The choice of the last connection, selected again without running a click handler. A stored entry
// beyond the phone book (entries were deleted) gives way to the first area; a stored area the list does
// not hold is the nearest listed one. A negative entry number counts as none.
void preselectLastChoice(const MeterState& meter, ui::SelectionWindow& selection) {
    const int entry = meter.selNo < 0 ? -1 : meter.selNo;
    const int areas = selection.Tarifbereichbox.count();
    if ((entry == -1 && meter.selArea == -1) || entry > selection.NrListBox.count() - 1) {
        selection.Tarifbereichbox.setItemIndex(0);
    } else if (entry != -1) {
        selection.NrListBox.setItemIndex(entry);
    } else if (areas > 0) {
        selection.Tarifbereichbox.setItemIndex(nearestListedArea(meter.selArea, areas));
    }
}

// The call is charged to what the window shows: the preselected entry's stored area (the phone book may
// have been edited since the area was last taken from it), or the preselected area.
void chargePreselection(MeterState& meter, const ui::SettingsDialog& settings,
                        const ui::SelectionWindow& selection, const store::SettingsFile& file) {
    const int entry = selection.NrListBox.itemIndex();
    const std::int32_t area =
        entry >= 0 ? entryArea(file, selection.NrListBox.item(entry), 0, kEntryAreaLow, kEntryAreaHigh)
                   : selection.Tarifbereichbox.itemIndex();
    meter.zoneIndex = nearestListedArea(area, settings.NewZoneBox.count());
}

} // namespace

void blockStartControls(ui::CostWindow& cost) {
    cost.PopupMenu.setAutoPopup(false);
    cost.StartStopButton.setEnabled(false);
}

void freeStartControls(ui::CostWindow& cost, const ui::SettingsDialog& settings) {
    cost.PopupMenu.setAutoPopup(true);
    if (settings.ComSelectBox.itemIndex() >= 0) {
        cost.StartStopButton.setEnabled(true);
    }
}

// The two are blocked and freed together, and only here.
bool startControlsBlocked(const ui::PopupMenu& PopupMenu) {
    return !PopupMenu.autoPopup();
}

void selectionWindowShow(MeterState& meter, ui::CostWindow& cost, const ui::SettingsDialog& settings,
                         ui::SelectionWindow& selection, const store::SettingsFile& file) {
    selection.TimeLeftGauge.setMaximum(meter.waitForTime);
    blockStartControls(cost);
    selection.TimeLeftGauge.setProgress(0);
    meter.selectionCancelled = false;
    meter.shownCountdownSecond = -1; // no second of a countdown: the first step writes the caption
    preselectLastChoice(meter, selection);
    chargePreselection(meter, settings, selection, file);
    selection.describeDestination(meter, settings);
    cost.showTarget(meter);
    selection.OKButton.setFocus();
}

void selectionWindowHide(MeterState& meter, ui::CostWindow& cost, const ui::SettingsDialog& settings,
                         const ui::SelectionWindow& selection) {
    freeStartControls(cost, settings);
    const int entry = selection.NrListBox.itemIndex();
    meter.selNo = static_cast<std::int16_t>(
        entry < 0 ? -1 : entryPosition(settings.NrListBox, selection.NrListBox.item(entry)));
    meter.selArea = static_cast<std::int16_t>(selection.Tarifbereichbox.itemIndex());
}

} // namespace quendal::core
