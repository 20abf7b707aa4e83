#include "core/holiday_list_load.h"
#include "core/settings_keys.h"
#include "core/settings_persistence.h"
#include "core/tariff_area.h"
#include "store/program_files.h"
#include "store/time_text.h"
#include "tariff/tariff_library.h"

namespace quendal::core {
namespace {

void loadWindowSection(const SettingsContext& c) {
    c.settings.AlwaysOnTop.setChecked(c.file.readFlag("Window", "AlwaysOnTop", true));
    c.settings.HideIfPossible.setChecked(c.file.readFlag("Window", "HideIfPos", false));
    c.settings.Register.openPage(c.file.readText("Window", "ActivePage", "Optionen"));
}

void loadSensorsSection(const SettingsContext& c) {
    for (std::size_t i = 0; i < kSensorKeys.size(); ++i) {
        c.settings.displayCheckBoxes[i]->setChecked(
            c.file.readFlag("Sensors", kSensorKeys[i].key, kSensorKeys[i].defaultShown));
    }
}

void loadOptionSwitches(const SettingsContext& c) {
    c.settings.Editorpathedit.setText(c.file.readText("Options", "Editor", ""));
    c.settings.CarrierDetectAuto.setChecked(c.file.readFlag("Options", "CD-AutoDetect", false));
    c.settings.WAVonImpuls.setChecked(c.file.readFlag("Options", "Signal", true));
    c.settings.FeierTagCheck.setChecked(c.file.readFlag("Options", "FestivalsDetect", true));
}

void loadValuesSection(const SettingsContext& c) {
    MeterState& m = c.meter;
    m.currentAmount = c.file.readInteger("Values", "Current", 0);
    m.totalAmount = c.file.readInteger("Values", "Total", 0);
    if (m.totalAmount == 0) {
        c.settings.ResetAllButton.setEnabled(false);
    }
    m.sinceText = c.file.readText("Values", "Since", "");
    m.mostExpensive = c.file.readInteger("Values", "MostExp", 0);
    m.longestDuration =
        store::parseTime(c.file.readText("Values", "Longest", "00:00:00"), c.regional).value_or(0.0);
    if (m.mostExpensive == 0 && m.longestDuration == 0) {
        c.settings.ResetExtremButton.setEnabled(false);
    }
    m.selNo = static_cast<std::int16_t>(c.file.readInteger("Values", "SelNo", -1));
    m.selArea = static_cast<std::int16_t>(c.file.readInteger("Values", "SelArea", -1));
}

void loadFileNames(const SettingsContext& c) {
    c.meter.logFileName = c.file.readText("Options", "LogFile", "");
    if (c.meter.logFileName.empty()) {
        c.meter.logFileName = store::defaultLogPath(c.paths).string();
    }
    c.meter.wavFileName = c.file.readText("Options", "WavFile", "");
    if (c.meter.wavFileName.empty()) {
        c.meter.wavFileName = store::defaultSoundPath(c.paths).string();
    }
}

void placeCostWindow(const SettingsContext& c) {
    const auto highestTop = static_cast<std::int16_t>(c.metrics.screenHeight - c.cost.height());
    const auto highestLeft = static_cast<std::int16_t>(c.metrics.screenWidth - c.cost.outerWidth());
    c.cost.setTop(c.file.readBoundedInteger("Window", "Top", 100, 0, highestTop));
    c.cost.setLeft(c.file.readBoundedInteger("Window", "Left", 100, 0, highestLeft));
}

void chooseStoredPort(const SettingsContext& c) {
    const std::int32_t port =
        c.file.readBoundedInteger("Options", "COM-Port", 0, c.meter.minComPort, c.meter.maxComPort);
    c.settings.ComSelectBox.setItemIndex(port - 1);
}

void loadTimings(const SettingsContext& c) {
    c.settings.CDDelay.setText(std::to_string(c.file.readBoundedInteger("Options", "CD-Delay", 11, 0, 99)));
    c.meter.waitForTime =
        static_cast<std::int16_t>(c.file.readBoundedInteger("Options", "WaitForTime", 50, 1, 99));
    c.cost.Timer.setInterval(c.file.readBoundedInteger("Options", "Interval", 200, 50, 1000));
}

// The tariff area of the next connection: the stored area of the phone book entry chosen last, else the
// area chosen last, else the first; a hand-edited area the library does not list becomes the nearest
// listed one. "SelArea" itself stays as stored.
void chooseZone(const SettingsContext& c) {
    MeterState& m = c.meter;
    std::int32_t area = 0;
    if (m.selNo >= 0 && m.selNo < c.settings.NrListBox.count()) {
        area = c.file.readBoundedInteger("Fonebook", c.settings.NrListBox.item(m.selNo), 0, 0, 15);
    } else if (m.selArea >= 0) {
        area = m.selArea;
    }
    m.zoneIndex = nearestListedArea(area, c.settings.NewZoneBox.count());
}

// The name the tariff library gives the tariff area of the next connection.
std::string zoneName(const SettingsContext& c) {
    const tariff::TariffLibrary* library = c.meter.tariffLibrary;
    return library != nullptr && library->loaded() ? library->areaDesc(c.meter.zoneIndex) : std::string();
}

void showDisplays(const SettingsContext& c) {
    c.cost.showCaption(c.meter, c.settings);
    c.cost.showTariffArea(zoneName(c));
    c.cost.showAmounts(c.meter, c.settings);
    c.cost.showSince(c.meter, c.settings);
    c.cost.showTarget(c.meter);
}

} // namespace

void loadSettings(const SettingsContext& context, DateTime today, platform::DialogService& dialogs) {
    loadWindowSection(context);
    loadSensorsSection(context);
    loadOptionSwitches(context);
    loadValuesSection(context);
    loadFileNames(context);
    if (context.meter.sinceText.empty()) {
        context.meter.sinceText = store::formatDateDdMmYy(today);
    }
    loadHolidayList(context.paths, context.settings, dialogs);
    placeCostWindow(context);
    chooseStoredPort(context);
    loadTimings(context);
    context.cost.arrangePanels(context.settings);
    chooseZone(context);
    showDisplays(context);
}

} // namespace quendal::core
