// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phone_book_entries.h"

#include "base/text.h"

namespace quendal::core {

// The list shows each key as the section lists it, so the keys serve as they stand.
void PhoneBookEntries::assign(const std::vector<profile::KeyValue>& section) {
    values_.clear();
    values_.reserve(section.size());
    for (const profile::KeyValue& entry : section) {
        if (!entry.value.empty()) {
            values_.emplace(entry.key, entry.value);
        }
    }
}

void PhoneBookEntries::record(const std::string& text, std::string_view value) {
    const std::string_view stored = trimBlanks(value);
    if (stored.empty()) {
        values_.erase(text);
    } else {
        values_.insert_or_assign(text, std::string(stored));
    }
}

std::string PhoneBookEntries::valueOf(const std::string& text) const {
    const auto found = values_.find(text);
    return found != values_.end() ? found->second : "0";
}

} // namespace quendal::core
