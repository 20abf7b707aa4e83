// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/selection_handlers.h"

#include "core/phone_book.h"
#include "core/selection_steps.h"
#include "core/tariff_area.h"

namespace quendal::core {
namespace {

// Turns a click in either list into the meter's zoneIndex, then refreshes the area name, the
// destination's description and the cost window's target from the changed state. Each click also
// clears the other list's selection, so that one choice stands at a time. connectSelectionHandlers
// binds these steps to the window's events, while OK and Cancel go to the connection tracker,
// which is told how the selection ended.
void showChoice(const SelectionContext& c) {
    c.area.showTariffArea();
}

} // namespace

void NrListBoxClick(const SelectionContext& c) {
    const int entry = c.selection.NrListBox.itemIndex();
    if (entry < 0) {
        return; // a click beside the entries chooses nothing
    }
    // Two bounds apply in turn: a stored 20 becomes 15 here, and nearestListedArea then fits it to
    // the areas NewZoneBox lists. A missing entry gives 0.
    const std::int32_t stored =
        entryArea(c.file, c.selection.NrListBox.item(entry), 0, kEntryAreaLow, kEntryAreaHigh);
    c.meter.zoneIndex = nearestListedArea(stored, c.settings.NewZoneBox.count());
    showChoice(c);
    c.selection.describeDestination(c.meter, c.settings);
    c.cost.showTarget(c.meter);
    c.selection.Tarifbereichbox.setItemIndex(-1);
}

void TarifbereichboxClick(const SelectionContext& c) {
    const int area = c.selection.Tarifbereichbox.itemIndex();
    if (area < 0) {
        return;
    }
    c.meter.zoneIndex = nearestListedArea(area, c.settings.NewZoneBox.count());
    showChoice(c);
    c.selection.NrListBox.setItemIndex(-1);
    c.selection.describeDestination(c.meter, c.settings);
    c.cost.showTarget(c.meter);
}

void connectSelectionHandlers(const SelectionContext& context, ConnectionTracker& tracker) {
    ui::SelectionWindow& selection = context.selection;
    selection.onShow = [c = context] {
        selectionWindowShow(c.meter, c.cost, c.settings, c.selection, c.file);
        showChoice(c);
    };
    selection.onHide = [c = context] {
        selectionWindowHide(c.meter, c.cost, c.settings, c.selection);
    };
    selection.NrListBox.onClick = [c = context] {
        NrListBoxClick(c);
    };
    selection.Tarifbereichbox.onClick = [c = context] {
        TarifbereichboxClick(c);
    };
    // The tracker is captured by reference and is not part of the copied context, so it too must
    // outlive these handlers.
    selection.OKButton.onClick = [&tracker] {
        tracker.endSelectionWith(SelectionEnd::Charge);
    };
    selection.Cancelbutton.onClick = [&tracker] {
        tracker.endSelectionWith(SelectionEnd::Cancel);
    };
    // A double click chooses the item (its click came first) and is OK.
    selection.NrListBox.onDoubleClick = [&selection] {
        selection.OKButton.click();
    };
    selection.Tarifbereichbox.onDoubleClick = [&selection] {
        selection.OKButton.click();
    };
}

} // namespace quendal::core
