#include "core/settings_keys.h"
#include "core/settings_persistence.h"
#include "store/time_text.h"

namespace quendal::core {
namespace {

void saveWindowSection(const SettingsContext& c) {
    c.file.writeInteger("Window", "Top", c.cost.top());
    c.file.writeInteger("Window", "Left", c.cost.left());
    c.file.writeFlag("Window", "AlwaysOnTop", c.settings.AlwaysOnTop.checked());
    c.file.writeFlag("Window", "HideIfPos", c.settings.HideIfPossible.checked());
    c.file.writeFlag("Window", "Minimized", c.cost.minimized());
    c.file.writeText("Window", "ActivePage", c.settings.Register.activePageCaption());
}

void saveSensorsSection(const SettingsContext& c) {
    for (std::size_t i = 0; i < kSensorKeys.size(); ++i) {
        c.file.writeFlag("Sensors", kSensorKeys[i].key, c.settings.displayCheckBoxes[i]->checked());
    }
}

void saveOptionsSection(const SettingsContext& c) {
    const int port = c.settings.ComSelectBox.itemIndex();
    if (port >= 0) {
        c.file.writeInteger("Options", "COM-Port", port + 1);
    }
    c.file.writeText("Options", "Editor", c.settings.Editorpathedit.text());
    c.file.writeText("Options", "CD-Delay", c.settings.CDDelay.text());
    c.file.writeInteger("Options", "WaitForTime", c.meter.waitForTime);
    c.file.writeFlag("Options", "CD-AutoDetect", c.settings.CarrierDetectAuto.checked());
    c.file.writeFlag("Options", "Signal", c.settings.WAVonImpuls.checked());
    c.file.writeFlag("Options", "FestivalsDetect", c.settings.FeierTagCheck.checked());
}

void saveValuesSection(const SettingsContext& c) {
    const MeterState& m = c.meter;
    c.file.writeInteger("Values", "Current", m.currentAmount);
    c.file.writeInteger("Values", "Total", m.totalAmount);
    c.file.writeText("Values", "Since", m.sinceText);
    c.file.writeInteger("Values", "MostExp", m.mostExpensive);
    c.file.writeText("Values", "Longest", store::formatLongTime(m.longestDuration, c.regional));
    c.file.writeInteger("Values", "SelNo", m.selNo);
    c.file.writeInteger("Values", "SelArea", m.selArea);
}

} // namespace

void saveSettings(const SettingsContext& context) {
    saveWindowSection(context);
    saveSensorsSection(context);
    saveOptionsSection(context);
    saveValuesSection(context);
}

} // namespace quendal::core
