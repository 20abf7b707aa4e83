// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The keys of the settings file shared by its load and its save.

#include "ui/settings_dialog.h"

#include <array>
#include <string_view>

namespace quendal::core {

struct SensorKey {
    std::string_view key;
    bool defaultShown;
};

// Section "Sensors": one key per display check box of the settings dialog, in the order of that group.
inline constexpr std::array<SensorKey, ui::SettingsDialog::kDisplayCheckBoxCount> kSensorKeys = {{
    {"Startbutton", false},
    {"CurrentAmount", true},
    {"TotalAmount", true},
    {"AmountsSince", false},
    {"TimeRemaining", true},
    {"CD-Status", true},
    {"ChargeTime", true},
    {"ChargeArea", false},
    {"Target", false},
    {"StatusLEDs", true},
}};

} // namespace quendal::core
