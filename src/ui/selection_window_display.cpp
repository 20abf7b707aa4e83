// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The selection window's description of the destination and its countdown.

#include "ui/selection_window.h"
#include "ui/settings_dialog.h"

#include <algorithm>

namespace quendal::ui {
namespace {

// The name of a tariff area; an index the list does not hold is brought to the nearest listed area, and
// without areas the name is empty.
std::string areaName(const SettingsDialog& settings, int area) {
    const std::vector<std::string>& areas = settings.NewZoneBox.items();
    if (areas.empty()) {
        return {};
    }
    return areas[static_cast<std::size_t>(std::clamp(area, 0, static_cast<int>(areas.size()) - 1))];
}

} // namespace

// The phone book entry is the one the user sees selected in this window: the settings dialog's list may
// have been edited since this window's copy was made.
void SelectionWindow::describeDestination(MeterState& meter, const SettingsDialog& settings) {
    const int entry = NrListBox.itemIndex();
    if (entry >= 0) {
        meter.targetText = " " + NrListBox.item(entry);
        setCaption("Verbindungziel:" + meter.targetText + " - " + areaName(settings, meter.zoneIndex));
    } else {
        meter.targetText = " " + areaName(settings, Tarifbereichbox.itemIndex());
        setCaption("Verbindungziel: " + meter.targetText);
    }
}

void SelectionWindow::showCountdown(MeterState& meter, Moment now) {
    // A deadline already passed counts as no time left.
    const TimeOfDay split = timeOfDayOf(meter.selectionDeadline - now);
    const int tenthsLeft = (1000 * split.second + split.millisecond) / 100;
    // The gauge takes only a progress within its range.
    TimeLeftGauge.setProgress(TimeLeftGauge.maximum() - tenthsLeft);
    if (split.second != meter.shownCountdownSecond) {
        meter.shownCountdownSecond = static_cast<std::int16_t>(split.second);
        OKButton.setCaption("&OK in " + std::to_string(split.second + 1) + " Sek.");
    }
}

} // namespace quendal::ui
