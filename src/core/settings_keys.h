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

// Section "Sensors": one key per row of the cost window, in the order of AnzCheckBox0 to AnzCheckBox9.
inline constexpr std::array<SensorKey, 10> kSensorKeys = {{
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

inline std::array<ui::CheckBox*, 10> sensorCheckBoxes(ui::SettingsDialog& dialog) {
    return {&dialog.AnzCheckBox0, &dialog.AnzCheckBox1, &dialog.AnzCheckBox2, &dialog.AnzCheckBox3,
            &dialog.AnzCheckBox4, &dialog.AnzCheckBox5, &dialog.AnzCheckBox6, &dialog.AnzCheckBox7,
            &dialog.AnzCheckBox8, &dialog.AnzCheckBox9};
}

} // namespace quendal::core
