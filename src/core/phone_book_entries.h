// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The stored value (the tariff area, as the file holds it) of every phone book entry the settings dialog
// lists, as last read from the settings file or written to it. The entries live in the file; this copy
// gives them back to a file that has lost its section "Fonebook" while the program ran. It holds no texts
// of its own: the entries' texts as loaded are the list box's (shared), with their values beside them.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quendal::core {

class PhoneBookEntries {
  public:
    // The entries as a load lists them (their texts, shared with the list box that shows them) and their
    // values in the same order; what was known before is forgotten.
    void assign(std::shared_ptr<const std::vector<std::string>> listed, std::vector<std::string> values);
    // The value written for an entry, named as the list shows it; a deleted entry (a blank value) is
    // forgotten.
    void record(const std::string& text, std::string_view value);
    // The last known value of an entry, named as the list shows it; "0", the first area, for an entry
    // not known.
    std::string valueOf(const std::string& text) const;

  private:
    std::shared_ptr<const std::vector<std::string>> listed_ =
        std::make_shared<const std::vector<std::string>>();
    std::vector<std::string> values_; // of listed_, position by position
    // The positions in listed_ by text, made at the first look-up (a restore, which is rare).
    mutable std::unordered_map<std::string_view, std::size_t> positions_;
    // The values written since the load, by text; empty for an entry deleted since.
    std::unordered_map<std::string, std::string> recorded_;
};

} // namespace quendal::core
