// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The phone book: the entries of the settings file's section "Fonebook" (the entry's text as the key, its
// tariff area as the value), shown and edited on the page "Telefonv." of the settings dialog. Every write
// goes to the file at once, before the list or the displays change, so that a refused write leaves the
// list as the file has it. A deleted entry keeps its key with a blank value.

#include "base/meter_state.h"
#include "core/phone_book_entries.h"
#include "platform/dialogs.h"
#include "store/settings_file.h"
#include "ui/settings_dialog.h"

#include <cstdint>
#include <string_view>

namespace quendal::core {

inline constexpr std::string_view kPhoneBookSection = "Fonebook";

struct PhoneBookContext {
    const store::SettingsFile& file;
    ui::SettingsDialog& settings;
    platform::DialogService& dialogs;
    // selNo, the entry chosen last, which follows its entry when entries are added or deleted.
    MeterState& meter;
    // The stored values of the listed entries, as last read or written.
    PhoneBookEntries& entries;
};

// The bounds of an entry's stored area when a call is charged to the entry.
inline constexpr std::int16_t kEntryAreaLow = 0;
inline constexpr std::int16_t kEntryAreaHigh = 15;

// The stored tariff area of an entry: the bounded integer under its text, so that a missing or deleted
// entry gives the default and any other stored value is brought into low..high.
std::int32_t entryArea(const store::SettingsFile& file, std::string_view text, std::int32_t defaultValue,
                       std::int16_t low, std::int16_t high);

// The position of the entry of that text in a phone book list (texts compared without regard to case, as
// the file compares keys); -1 when the list does not hold it.
int entryPosition(const ui::ListBox& list, std::string_view text);

// When the settings file holds no section "Fonebook" (the file was deleted or replaced since it was
// read), adds the entries of `list` with their last known values to the batch, so that the write gives
// the phone book back; a section that is there is left as it stands (it may have been edited by hand).
void restoreLostPhoneBook(const store::SettingsFile& file, const ui::ListBox& list,
                          const PhoneBookEntries& entries, store::SettingsBatch& batch);

// Fills NrListBox with the entries that are not deleted, sorted in one step; nothing is selected, and
// "&Löschen" is enabled exactly when there are entries.
void loadPhoneBook(const PhoneBookContext& context);
// Shows the selected entry (its text and the name of its area, the area chosen in NewZoneBox) and the
// entry count, and disables "&Hinzufügen" and "&Übernehmen".
void showPhoneBookEntry(const PhoneBookContext& context);

// The handlers of the page.
void NrListBoxClick(const PhoneBookContext& context);
// Every change of the entry text and every choice of an area: "&Hinzufügen" for a new text,
// "&Übernehmen" for a known text with another area, neither for an entry as stored or an empty text.
void NewZoneBoxChange(const PhoneBookContext& context);
// Adds the typed entry; selNo moves with the entries that now follow it.
void AddNrButtonClick(const PhoneBookContext& context);
void EditNrButtonClick(const PhoneBookContext& context);
// Asks, then deletes the selected entry; the entry after it is selected, or the new last one. selNo
// moves with the entries that follow the deleted one, and becomes -1 when it was the deleted one.
void DelNrButtonClick(const PhoneBookContext& context);

// Sets the handlers of the page; they keep the context (its file and dialog must outlive them).
void wirePhoneBook(const PhoneBookContext& context);

} // namespace quendal::core
