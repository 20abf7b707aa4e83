// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phone_book.h"

#include "base/text.h"
#include "core/tariff_area.h"
#include "store/profile.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace quendal::core {
namespace {

constexpr const char* kCountSuffix = " Einträge";
// A deleted entry keeps its key; one blank reads as empty.
constexpr std::string_view kDeletedValue = " ";

// The entry text as the file will hold it: the file keeps no blanks at either end of a key.
std::string entryText(const ui::SettingsDialog& settings) {
    return std::string(trimBlanks(settings.NewNrEdit.text()));
}

std::int16_t lastIndex(int count) {
    return static_cast<std::int16_t>(std::clamp(count, 0, static_cast<int>(INT16_MAX)) - 1);
}

std::string areaName(const ui::SettingsDialog& settings, int area) {
    const std::vector<std::string>& names = settings.NewZoneBox.items();
    return area >= 0 && area < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(area)]
                                                              : std::string();
}

// A key that begins with "[" or ";" reads as a section or a comment, and one that holds "=" as a shorter
// key: such an entry would be written but never found again.
std::string unfindableReason(std::string_view text) {
    if (text.starts_with('[') || text.starts_with(';')) {
        return std::string("Ein Verzeichniseintrag darf nicht mit \"") + text.front() + "\" beginnen.";
    }
    if (text.find('=') != std::string_view::npos) {
        return "Ein Verzeichniseintrag darf kein \"=\" enthalten.";
    }
    return {};
}

bool refuseUnfindable(const PhoneBookContext& c, std::string_view text) {
    const std::string reason = unfindableReason(text);
    if (reason.empty()) {
        return false;
    }
    c.dialogs.message(reason + "\r\nDie Einstellungsdatei könnte ihn sonst nicht wiederfinden.", "Fehler",
                      platform::DialogIcon::Stop, platform::DialogButtons::Ok);
    return true;
}

// Writes one value of the phone book (with the whole phone book, when the file has lost it); a refused
// write is reported and ends the handler (false).
bool writeEntry(const PhoneBookContext& c, std::string_view text, std::string_view value) {
    try {
        store::SettingsBatch batch(c.file);
        restoreLostPhoneBook(c.file, c.settings.NrListBox, c.entries, batch);
        batch.writeText(kPhoneBookSection, text, value);
        batch.commit();
    } catch (const profile::WriteError& error) {
        c.dialogs.message(error.what(), "Fehler", platform::DialogIcon::Stop, platform::DialogButtons::Ok);
        return false;
    }
    // Named as the list shows it: an entry taken over in another case keeps the file's spelling.
    const ui::ListBox& list = c.settings.NrListBox;
    const int listed = entryPosition(list, text);
    c.entries.record(listed >= 0 ? list.item(listed) : std::string(text), value);
    return true;
}

// The entry as typed, with the area chosen in NewZoneBox, written to the file; nothing for an empty text, a
// text the file could not find again or a refused write (the user is told of the last two).
std::optional<std::string> writeTypedEntry(const PhoneBookContext& c) {
    std::string text = entryText(c.settings);
    if (text.empty() || refuseUnfindable(c, text) ||
        !writeEntry(c, text, std::to_string(c.settings.NewZoneBox.itemIndex()))) {
        return std::nullopt;
    }
    return text;
}

// The text of the entry selNo names, before the list changes; nothing when it names none (an area was
// chosen last, or the number is beyond the list).
std::optional<std::string> chosenEntry(const PhoneBookContext& c) {
    const ui::ListBox& list = c.settings.NrListBox;
    if (c.meter.selNo < 0 || c.meter.selNo >= list.count()) {
        return std::nullopt;
    }
    return list.item(c.meter.selNo);
}

// After an addition or a deletion: selNo names the same entry at its new position (the list is sorted,
// so an entry added before it moves it down), or -1 when that entry is gone or none was named.
void followChosenEntry(const PhoneBookContext& c, const std::optional<std::string>& chosen) {
    const int position = chosen ? entryPosition(c.settings.NrListBox, *chosen) : -1;
    if (chosen || c.meter.selNo >= 0) {
        c.meter.selNo = static_cast<std::int16_t>(position);
    }
}

} // namespace

int entryPosition(const ui::ListBox& list, std::string_view text) {
    const std::vector<std::string>& items = list.items();
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const std::string& item) { return equalsIgnoringCase(item, text); });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

std::int32_t entryArea(const store::SettingsFile& file, std::string_view text, std::int32_t defaultValue,
                       std::int16_t low, std::int16_t high) {
    return file.readBoundedInteger(kPhoneBookSection, text, defaultValue, low, high);
}

void restoreLostPhoneBook(const store::SettingsFile& file, const ui::ListBox& list,
                          const PhoneBookEntries& entries, store::SettingsBatch& batch) {
    if (list.count() == 0 || file.hasSection(kPhoneBookSection)) {
        return;
    }
    for (const std::string& text : list.items()) {
        batch.writeText(kPhoneBookSection, text, entries.valueOf(text));
    }
}

// The entries and their values are sorted together, once: the list finds its items in order, and the
// entries' values keep the list's texts rather than a copy of them.
void loadPhoneBook(const PhoneBookContext& c) {
    std::vector<profile::KeyValue> section = c.file.readSection(kPhoneBookSection);
    std::vector<std::string> names;
    std::vector<std::string> values;
    names.reserve(section.size());
    values.reserve(section.size());
    for (profile::KeyValue& entry : section) {
        if (!entry.value.empty()) {
            names.push_back(std::move(entry.key));
            values.push_back(std::move(entry.value));
        }
    }
    section = {};
    ui::ListBox& list = c.settings.NrListBox;
    if (list.sorted()) {
        const std::vector<std::size_t> order = textOrder(names);
        std::vector<std::string> sortedNames;
        std::vector<std::string> sortedValues;
        sortedNames.reserve(names.size());
        sortedValues.reserve(names.size());
        for (const std::size_t i : order) {
            sortedNames.push_back(std::move(names[i]));
            sortedValues.push_back(std::move(values[i]));
        }
        names = std::move(sortedNames);
        values = std::move(sortedValues);
    }
    c.settings.DelNrButton.setEnabled(!names.empty());
    list.setItems(std::move(names));
    c.entries.assign(list.sharedItems(), std::move(values));
}

void showPhoneBookEntry(const PhoneBookContext& c) {
    ui::SettingsDialog& s = c.settings;
    int area = 0;
    if (const int selected = s.NrListBox.itemIndex(); selected < 0) {
        s.BereichHintPanel.setCaption("");
        s.NewNrEdit.setText("");
    } else {
        const std::string text = s.NrListBox.item(selected);
        const int areas = s.NewZoneBox.count();
        area = nearestListedArea(entryArea(c.file, text, 0, 0, lastIndex(areas)), areas);
        s.BereichHintPanel.setCaption(areaName(s, area));
        s.NewNrEdit.setText(text);
    }
    s.NewZoneBox.setItemIndex(area);
    s.NrCountPanel.setCaption(std::to_string(s.NrListBox.count()) + kCountSuffix);
    s.EditNrButton.setEnabled(false);
    s.AddNrButton.setEnabled(false);
}

void NrListBoxClick(const PhoneBookContext& c) {
    showPhoneBookEntry(c);
}

void NewZoneBoxChange(const PhoneBookContext& c) {
    ui::SettingsDialog& s = c.settings;
    const std::string text = entryText(s);
    if (text.empty()) {
        s.AddNrButton.setEnabled(false);
        s.EditNrButton.setEnabled(false);
        return;
    }
    // -1: the file holds no entry of that text.
    const std::int32_t area = entryArea(c.file, text, -1, -1, lastIndex(s.NewZoneBox.count()));
    s.AddNrButton.setEnabled(area == -1);
    s.EditNrButton.setEnabled(area != -1 && s.NewZoneBox.itemIndex() != area);
}

void AddNrButtonClick(const PhoneBookContext& c) {
    const std::optional<std::string> text = writeTypedEntry(c);
    if (!text) {
        return;
    }
    ui::SettingsDialog& s = c.settings;
    // The list holds each text once, whatever its case, as the file does.
    int position = entryPosition(s.NrListBox, *text);
    if (position < 0) {
        const std::optional<std::string> chosen = chosenEntry(c);
        position = s.NrListBox.addItem(*text);
        followChosenEntry(c, chosen);
    }
    s.NrListBox.setItemIndex(position);
    showPhoneBookEntry(c);
    s.DelNrButton.setEnabled(true);
}

void EditNrButtonClick(const PhoneBookContext& c) {
    if (writeTypedEntry(c)) {
        showPhoneBookEntry(c);
    }
}

void DelNrButtonClick(const PhoneBookContext& c) {
    ui::ListBox& list = c.settings.NrListBox;
    const int selected = list.itemIndex();
    if (selected >= 0 && list.count() > 0) {
        const int next = selected < list.count() - 1 ? selected : selected - 1;
        const std::string text = list.item(selected);
        const platform::DialogAnswer answer =
            c.dialogs.message("Wollen Sie den Eintrag \"" + text + "\" wirklich löschen ?", "Frage",
                              platform::DialogIcon::Question, platform::DialogButtons::YesNo);
        if (answer == platform::DialogAnswer::Yes && writeEntry(c, text, kDeletedValue)) {
            const std::optional<std::string> chosen = chosenEntry(c);
            loadPhoneBook(c);
            followChosenEntry(c, chosen);
            list.setItemIndex(next);
            showPhoneBookEntry(c);
        }
    }
    list.setFocus();
}

void wirePhoneBook(const PhoneBookContext& context) {
    ui::SettingsDialog& s = context.settings;
    s.NrListBox.onClick = [context] {
        NrListBoxClick(context);
    };
    s.NewNrEdit.onChange = [context] {
        NewZoneBoxChange(context);
    };
    s.NewZoneBox.onChange = [context] {
        NewZoneBoxChange(context);
    };
    s.AddNrButton.onClick = [context] {
        AddNrButtonClick(context);
    };
    s.EditNrButton.onClick = [context] {
        EditNrButtonClick(context);
    };
    s.DelNrButton.onClick = [context] {
        DelNrButtonClick(context);
    };
}

} // namespace quendal::core
