// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/window_controls.h"

namespace quendal::core {

// Picks single controls out of the two windows and bundles them for the parts that work with them.
// The values are given by position, so their order must match what each returned type expects.
PortChoiceControls portChoiceControls(ui::CostWindow& cost, ui::SettingsDialog& settings) {
    return {settings.ComSelectBox, settings.CarrierDetectAuto, cost.StartStopButton, cost.mStartStop,
            cost.PopupMenu};
}

ModemLamps modemLamps(const ui::CostWindow& cost) {
    return {cost.lamps, cost.LEDon, cost.LEDoff};
}

ConnectionControls connectionControls(ui::CostWindow& cost) {
    return {cost.StartStopButton, cost.mStartStop, cost.CarrierLabel, cost.Timer};
}

// Some controls stand in more than one bundle: ComSelectBox and CarrierDetectAuto are also in
// portChoiceControls, ResetAllButton also in logControls.
ConnectionOptions connectionOptions(ui::SettingsDialog& settings) {
    return {settings.CDDelay,          settings.HideIfPossible, settings.CarrierDetectAuto,
            settings.ComSelectBox,     settings.ResetAllButton, settings.LogEditButton,
            settings.ResetExtremButton};
}

LogControls logControls(ui::CostWindow& cost, ui::SettingsDialog& settings) {
    return {cost.Einkostenlabel,        cost.Gesamtkostenlabel,  cost.SinceLabel,
            settings.GesEinheitDisplay, settings.ResetAllButton, settings.Editorpathedit};
}

} // namespace quendal::core
