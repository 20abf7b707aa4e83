// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phone_book_entries.h"

#include "base/text.h"

#include <utility>

namespace quendal::core {

// Keeps the loaded values beside the shared texts and later writes in a map that valueOf consults
// first, so a written value hides the loaded one until the next assign.
void PhoneBookEntries::assign(std::shared_ptr<const std::vector<std::string>> listed,
                              std::vector<std::string> values) {
    listed_ = std::move(listed);
    values_ = std::move(values);
    values_.resize(listed_->size());
    // The keys are views into the former list's texts, so the index must not outlive that list.
    positions_.clear();
    recorded_.clear();
}

void PhoneBookEntries::record(const std::string& text, std::string_view value) {
    // A blank value is stored as empty rather than erased, or valueOf would fall back to the
    // loaded one.
    recorded_.insert_or_assign(text, std::string(trimBlanks(value)));
}

std::string PhoneBookEntries::valueOf(const std::string& text) const {
    if (const auto written = recorded_.find(text); written != recorded_.end()) {
        return written->second.empty() ? "0" : written->second;
    }
    if (positions_.empty() && !listed_->empty()) {
        positions_.reserve(listed_->size());
        for (std::size_t i = 0; i < listed_->size(); ++i) {
            positions_.emplace((*listed_)[i], i); // the first of equal texts, as a map of them keeps it
        }
    }
    const auto found = positions_.find(text);
    return found != positions_.end() ? values_[found->second] : "0";
}

} // namespace quendal::core
