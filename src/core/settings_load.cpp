// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/holiday_list_load.h"
#include "core/phone_book.h"
#include "core/settings_keys.h"
#include "core/settings_persistence.h"
#include "core/tariff_area.h"
#include "core/tariff_day_time.h"
#include "store/program_files.h"
#include "store/time_text.h"

#include <optional>
#include <string>
#include <vector>

namespace quendal::core {
namespace {

// Start-up reading of the settings file: loadSettings at the end runs one step per section or
// value, and each step puts what it read into a dialog control, the cost window or the meter
// state. The steps share one SettingsContext of references and return nothing, so a later step
// finds the results of an earlier one only in those objects. That makes the order matter: the
// tariff area is chosen from the phone book list and the stored selection, and the displays are
// refreshed last. Amounts and the longest duration go through ValuesReader, which gathers
// unreadable texts and reports them in one box.
PhoneBookContext phoneBookContext(const SettingsContext& c) {
    return {c.file, c.settings, c.dialogs, c.meter, c.phoneBook};
}

void loadPhoneBookPage(const SettingsContext& c) {
    const PhoneBookContext phoneBook = phoneBookContext(c);
    loadPhoneBook(phoneBook);
    // showPhoneBookEntry is given no entry number, so the selection has to be made before it is
    // called.
    c.settings.NrListBox.setItemIndex(0);
    showPhoneBookEntry(phoneBook);
}

void loadWindowSection(const SettingsContext& c) {
    c.settings.AlwaysOnTop.setChecked(c.file.readFlag("Window", "AlwaysOnTop", true));
    c.settings.HideIfPossible.setChecked(c.file.readFlag("Window", "HideIfPos", false));
    // The page is stored by its caption, not its index, so a renamed caption no longer matches
    // what older files hold.
    c.settings.Register.openPage(c.file.readText("Window", "ActivePage", "Optionen"));
}

void loadSensorsSection(const SettingsContext& c) {
    for (std::size_t i = 0; i < kSensorKeys.size(); ++i) {
        // Key and check box are paired by position alone: kSensorKeys[2] belongs to
        // displayCheckBoxes[2]. Reordering one without the other would load and save values under
        // the wrong key.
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

// The amounts and the longest duration have no default to fall back on: a value that cannot be read (an
// amount is decimal only) counts as 0, but the user is told of it, since the next save replaces it. An empty
// value holds nothing to lose and counts as 0 without a word.
class ValuesReader {
  public:
    // Only a reference to the context is kept, so the context must outlive the reader.
    explicit ValuesReader(const SettingsContext& c) : c_(c) {}

    // A missing key reads as "0" and passes silently. A text such as "abc" is noted for the
    // warning and gives 0, so the load goes on with a usable number.
    std::int32_t amount(std::string_view key) {
        const std::string text = c_.file.readText("Values", key, "0");
        if (text.empty()) {
            return 0;
        }
        const std::optional<std::int32_t> value = store::parseAmount(text);
        if (!value) {
            note(key, text, "keine ganze Dezimalzahl");
        }
        return value.value_or(0);
    }

    Duration time(std::string_view key) {
        const std::string text = c_.file.readText("Values", key, "00:00:00");
        if (text.empty()) {
            return {};
        }
        const std::optional<Duration> value = store::parseTime(text, c_.regional);
        if (!value) {
            note(key, text, "keine Uhrzeit");
        }
        return value.value_or(Duration::zero());
    }

    // Shows one box for all noted values, or none when every value could be read. It must be
    // called after the last amount() or time(), since later notes would not be shown.
    void warnOfUnreadableValues() const {
        if (unreadable_.empty()) {
            return;
        }
        std::string text = "Die Einstellungsdatei " + c_.file.path().string() +
                           "\r\nenthält Werte, die nicht gelesen werden können:\r\n";
        for (const std::string& line : unreadable_) {
            text += "\r\n" + line;
        }
        text += "\r\n\r\nSie werden als 0 gezählt und beim nächsten Speichern überschrieben.";
        c_.dialogs.message(text, "Achtung", platform::DialogIcon::Exclamation, platform::DialogButtons::Ok);
    }

  private:
    // Builds the line as it stands in the file plus the reason, for example "[Values] Total=abc
    // (keine ganze Dezimalzahl)".
    void note(std::string_view key, std::string_view text, std::string_view problem) {
        unreadable_.push_back("[Values] " + std::string(key) + "=" + std::string(text) + " (" +
                              std::string(problem) + ")");
    }

    const SettingsContext& c_;
    std::vector<std::string> unreadable_;
};

void loadValuesSection(const SettingsContext& c) {
    MeterState& m = c.meter;
    ValuesReader values(c);
    m.currentAmount = values.amount("Current");
    m.totalAmount = values.amount("Total");
    // A total that could not be read also arrives here as 0 and disables the button. The load only
    // disables; it never enables the button again.
    if (m.totalAmount == 0) {
        c.settings.ResetAllButton.setEnabled(false);
    }
    m.sinceText = c.file.readText("Values", "Since", "");
    m.mostExpensive = values.amount("MostExp");
    m.longestDuration = values.time("Longest");
    // One extreme other than zero is enough to leave the reset available.
    if (m.mostExpensive == 0 && m.longestDuration == Duration::zero()) {
        c.settings.ResetExtremButton.setEnabled(false);
    }
    // -1 stands for no choice in both; chooseZone then passes over the entry or the area.
    m.selNo = static_cast<std::int16_t>(c.file.readInteger("Values", "SelNo", -1));
    m.selArea = static_cast<std::int16_t>(c.file.readInteger("Values", "SelArea", -1));
    values.warnOfUnreadableValues();
}

void loadFileNames(const SettingsContext& c) {
    c.meter.logFileName = store::logPath(c.file, c.paths).string();
    c.meter.wavFileName = store::soundPath(c.file, c.paths).string();
}

void placeCostWindow(const SettingsContext& c) {
    // The largest position that keeps the whole window on the screen: with a screen height of 1080
    // and a window height of 200, top may be at most 880.
    const auto highestTop = static_cast<std::int16_t>(c.metrics.screenHeight - c.cost.height());
    const auto highestLeft = static_cast<std::int16_t>(c.metrics.screenWidth - c.cost.outerWidth());
    c.cost.setTop(c.file.readBoundedInteger("Window", "Top", 100, 0, highestTop));
    c.cost.setLeft(c.file.readBoundedInteger("Window", "Left", 100, 0, highestLeft));
}

// Selecting a button runs the port choice of ComSelectBox as the user's click does; 0 selects none.
void chooseStoredPort(const SettingsContext& c) {
    const std::int32_t port =
        c.file.readBoundedInteger("Options", "COM-Port", 0, c.meter.minComPort, c.meter.maxComPort);
    // Ports count from 1 and list items from 0: port 3 selects item 2, and the default 0 becomes
    // -1, no selection.
    c.settings.ComSelectBox.setItemIndex(port - 1);
}

void loadCarrierDelay(const SettingsContext& c) {
    c.settings.CDDelay.setText(std::to_string(c.file.readBoundedInteger("Options", "CD-Delay", 11, 0, 99)));
}

void loadWaitForTime(const SettingsContext& c) {
    // The meter holds the value and the dialog only shows it, so it is set before showWaitForTime.
    // The bounds 1 to 99 fit the 16-bit field.
    c.meter.waitForTime =
        static_cast<std::int16_t>(c.file.readBoundedInteger("Options", "WaitForTime", 50, 1, 99));
    c.settings.showWaitForTime(c.meter);
}

void loadTickInterval(const SettingsContext& c) {
    // Neither saveSettings nor saveValues writes this key.
    c.cost.Timer.setInterval(c.file.readBoundedInteger("Options", "Interval", 200, 50, 1000));
}

// The tariff area of the next connection: the stored area of the phone book entry chosen last, else the
// area chosen last, else the first; a hand-edited area the library does not list becomes the nearest
// listed one. "SelArea" itself stays as stored.
void chooseZone(const SettingsContext& c) {
    MeterState& m = c.meter;
    std::int32_t area = 0;
    // The stored number may point past the list. With 5 entries, selNo 7 is skipped and selArea
    // decides; if that is -1 too, area 0 remains.
    if (m.selNo >= 0 && m.selNo < c.settings.NrListBox.count()) {
        area = entryArea(c.file, c.settings.NrListBox.item(m.selNo), 0, kEntryAreaLow, kEntryAreaHigh);
    } else if (m.selArea >= 0) {
        area = m.selArea;
    }
    m.zoneIndex = nearestListedArea(area, c.settings.NewZoneBox.count());
}

void showDisplays(const SettingsContext& c, TariffDayAndTime& tariff) {
    c.cost.showCaption(c.meter, c.settings);
    tariff.showTariffArea();
    c.cost.showAmounts(c.meter, c.settings);
    c.cost.showSince(c.meter, c.settings);
    c.cost.showTarget(c.meter);
}

} // namespace

// The phone book and the section "Values" must be loaded before chooseZone, which checks selNo
// against the list's count. The sensor check boxes must be set before arrangePanels, which is
// given the settings dialog.
void loadSettings(const SettingsContext& context, LocalDateTime today, TariffDayAndTime& tariff) {
    loadPhoneBookPage(context);
    loadWindowSection(context);
    loadSensorsSection(context);
    loadOptionSwitches(context);
    loadValuesSection(context);
    loadFileNames(context);
    // Without a stored date, counting starts today; the next save writes this date to the file.
    if (context.meter.sinceText.empty()) {
        context.meter.sinceText = store::formatDateDdMmYy(today);
    }
    loadHolidayList(context.paths, context.settings, context.dialogs);
    placeCostWindow(context);
    chooseStoredPort(context);
    loadCarrierDelay(context);
    loadWaitForTime(context);
    loadTickInterval(context);
    context.cost.arrangePanels(context.settings);
    chooseZone(context);
    showDisplays(context, tariff);
}

} // namespace quendal::core
