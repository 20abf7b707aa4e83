// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Typed access to the settings file quendal.INI through the owner's profile store: every read has a default
// and never fails; every write goes to the file at once (profile::WriteError when the file cannot be
// written), or, gathered in a SettingsBatch, all of them in one replace of the file.

#include "store/profile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendal::store {

// A signed 32-bit integer in decimal, or hexadecimal after "0x", "0X" or "$"; nothing when the text is
// no such integer.
std::optional<std::int32_t> parseInteger(std::string_view text);
// An amount ("Current", "Total", "MostExp"): a signed 32-bit integer in decimal only, with an optional
// sign; nothing for any other text (also "0x10" or "$FF", which an integer key would take).
std::optional<std::int32_t> parseAmount(std::string_view text);

class SettingsFile {
  public:
    // The store must outlive the settings file.
    SettingsFile(profile::Store& store, std::filesystem::path file) : store_(store), file_(std::move(file)) {}
    const std::filesystem::path& path() const { return file_; }
    profile::Store& store() const { return store_; }

    std::string readText(std::string_view section, std::string_view key, std::string_view defaultValue) const;
    // A text that is no integer gives the default.
    std::int32_t readInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) const;
    // Any integer other than 0 counts as set.
    bool readFlag(std::string_view section, std::string_view key, bool defaultValue) const;
    // A value equal to the default is returned unbounded; any other is brought into low..high (when high is
    // below low the result is high).
    std::int32_t readBoundedInteger(std::string_view section, std::string_view key, std::int32_t defaultValue,
                                    std::int16_t low, std::int16_t high) const;

    void writeText(std::string_view section, std::string_view key, std::string_view value) const;
    void writeInteger(std::string_view section, std::string_view key, std::int32_t value) const;
    void writeFlag(std::string_view section, std::string_view key, bool value) const;

    // The section's keys with their values, and whether the file holds the section (profile::readSection,
    // profile::hasSection).
    std::vector<profile::KeyValue> readSection(std::string_view section) const;
    bool hasSection(std::string_view section) const;

  private:
    profile::Store& store_;
    std::filesystem::path file_;
};

// Writes to the settings file gathered for one replace of the file: the file then holds what the same
// writes of SettingsFile, in the same order, would leave.
class SettingsBatch {
  public:
    explicit SettingsBatch(const SettingsFile& file) : batch_(file.store(), file.path()) {}

    void writeText(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, std::int32_t value);
    void writeFlag(std::string_view section, std::string_view key, bool value);

    // Writes everything gathered; throws profile::WriteError when the file cannot be written, and the
    // old file then stays whole.
    void commit() { batch_.commit(); }

  private:
    profile::Batch batch_;
};

} // namespace quendal::store
