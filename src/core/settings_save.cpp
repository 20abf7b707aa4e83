// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phone_book.h"
#include "core/settings_keys.h"
#include "core/settings_persistence.h"
#include "store/pending_log_lines.h"
#include "store/time_text.h"

namespace quendal::core {
namespace {

// Writing of the settings file: each section function adds its keys to a SettingsBatch, and
// nothing reaches the file until the caller commits it. Options are taken from the dialog's
// controls, apart from the wait time, which comes from the meter state with the amounts and
// extremes. saveSettings gathers all sections, while saveValues takes only "Values" and the
// pending log lines.
void saveWindowSection(const SettingsContext& c, store::SettingsBatch& batch) {
    // A window whose place the window system never told (Wayland) leaves the stored place as it is.
    if (c.cost.placeKnown()) {
        batch.writeInteger("Window", "Top", c.cost.top());
        batch.writeInteger("Window", "Left", c.cost.left());
    }
    batch.writeFlag("Window", "AlwaysOnTop", c.settings.AlwaysOnTop.checked());
    batch.writeFlag("Window", "HideIfPos", c.settings.HideIfPossible.checked());
    // loadSettings does not read this key; Program::costWindowShow does, each time the window is
    // shown.
    batch.writeFlag("Window", "Minimized", c.cost.minimized());
    batch.writeText("Window", "ActivePage", c.settings.Register.activePageCaption());
}

void saveSensorsSection(const SettingsContext& c, store::SettingsBatch& batch) {
    for (std::size_t i = 0; i < kSensorKeys.size(); ++i) {
        batch.writeFlag("Sensors", kSensorKeys[i].key, c.settings.displayCheckBoxes[i]->checked());
    }
}

void saveOptionsSection(const SettingsContext& c, store::SettingsBatch& batch) {
    const int port = c.settings.ComSelectBox.itemIndex();
    // With no port selected the key is not written, so the stored port is kept. Item 2 is written
    // as port 3, the reverse of chooseStoredPort.
    if (port >= 0) {
        batch.writeInteger("Options", "COM-Port", port + 1);
    }
    batch.writeText("Options", "Editor", c.settings.Editorpathedit.text());
    // The text goes out as it stands in the field; its range of 0 to 99 is applied at the next
    // load.
    batch.writeText("Options", "CD-Delay", c.settings.CDDelay.text());
    batch.writeInteger("Options", "WaitForTime", c.meter.waitForTime);
    batch.writeFlag("Options", "CD-AutoDetect", c.settings.CarrierDetectAuto.checked());
    batch.writeFlag("Options", "Signal", c.settings.WAVonImpuls.checked());
    batch.writeFlag("Options", "FestivalsDetect", c.settings.FeierTagCheck.checked());
}

void saveValuesSection(const SettingsContext& c, store::SettingsBatch& batch) {
    const MeterState& m = c.meter;
    batch.writeInteger("Values", "Current", m.currentAmount);
    batch.writeInteger("Values", "Total", m.totalAmount);
    batch.writeText("Values", "Since", m.sinceText);
    batch.writeInteger("Values", "MostExp", m.mostExpensive);
    // Formatted with the same regional settings that ValuesReader::time passes to the parser.
    batch.writeText("Values", "Longest", store::formatLongTime(m.longestDuration, c.regional));
    batch.writeInteger("Values", "SelNo", m.selNo);
    batch.writeInteger("Values", "SelArea", m.selArea);
}

} // namespace

void saveSettings(const SettingsContext& context) {
    store::SettingsBatch batch(context.file);
    saveWindowSection(context, batch);
    saveSensorsSection(context, batch);
    saveOptionsSection(context, batch);
    saveValuesSection(context, batch);
    restoreLostPhoneBook(context.file, context.settings.NrListBox, context.phoneBook, batch);
    // The empty list clears the record of pending lines.
    store::writePendingLogLines(batch, context.file, {});
    batch.commit();
}

void saveValues(const SettingsContext& context, std::span<const std::string> pendingLogLines) {
    store::SettingsBatch batch(context.file);
    saveValuesSection(context, batch);
    // The record shares the batch with the totals, so the file never holds the new totals without
    // the lines still owed to the log.
    store::writePendingLogLines(batch, context.file, pendingLogLines);
    batch.commit();
}

} // namespace quendal::core
