// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The stored value (the tariff area, as the file holds it) of every phone book entry the settings dialog
// lists, as last read from the settings file or written to it. The entries live in the file; this copy
// gives them back to a file that has lost its section "Fonebook" while the program ran.

#include "store/profile.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quendal::core {

class PhoneBookEntries {
  public:
    // The section as a load reads it (an entry that reads empty is a deleted one); what was known before
    // is forgotten.
    void assign(const std::vector<profile::KeyValue>& section);
    // The value written for an entry, named as the list shows it; a deleted entry (a blank value) is
    // forgotten.
    void record(const std::string& text, std::string_view value);
    // The last known value of an entry, named as the list shows it; "0", the first area, for an entry
    // not known.
    std::string valueOf(const std::string& text) const;

  private:
    std::unordered_map<std::string, std::string> values_; // by the entry's text as listed
};

} // namespace quendal::core
