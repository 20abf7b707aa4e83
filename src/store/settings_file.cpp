// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/settings_file.h"

#include <charconv>

namespace quendal::store {
namespace {

// Turns typed settings into text and back, on top of a profile store that is handed plain strings.
// Flag and bounded reads go through readInteger and readText to the store, and parseInteger
// decides whether the text counts as a number. SettingsFile and SettingsBatch share the two
// formatting helpers, so both write the same text for a value; one passes it to the store, the
// other to its batch. parseAmount is a stricter gate in front of parseInteger.
std::string integerText(std::int32_t value) {
    return std::to_string(value);
}

std::string_view flagText(bool value) {
    return value ? "1" : "0";
}

} // namespace

std::optional<std::int32_t> parseInteger(std::string_view text) {
    bool negative = false;
    // The sign comes off before the prefix is looked for, so "-$10" gives -16.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    } else if (text.starts_with("$")) {
        base = 16;
        text.remove_prefix(1);
    }
    // 64 bits leave room for 2147483648, the magnitude of the smallest 32-bit value, before the
    // sign is applied.
    std::int64_t magnitude = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, magnitude, base);
    // from_chars takes a minus sign itself, so "--5" arrives here as -5 and is refused. Comparing
    // last with end refuses trailing characters, as in "12a".
    if (text.empty() || error != std::errc() || last != end || magnitude < 0) {
        return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Unsigned hexadecimal may use all 32 bits: $80000000 becomes -2147483648. A longer $100000000
    // or a signed -$FFFFFFFF falls through to the range check and gives nothing.
    if (base == 16 && !negative && value <= 0xFFFFFFFFLL && value > INT32_MAX) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); // $FFFFFFFF is -1
    }
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> parseAmount(std::string_view text) {
    // The sign is stripped for the digit check only; parseInteger gets the whole text and still
    // applies sign and range.
    const std::string_view digits = text.starts_with('-') || text.starts_with('+') ? text.substr(1) : text;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    return parseInteger(text);
}

std::string SettingsFile::readText(std::string_view section, std::string_view key,
                                   std::string_view defaultValue) const {
    return store_.readString(file_, section, key, defaultValue);
}

std::int32_t SettingsFile::readInteger(std::string_view section, std::string_view key,
                                       std::int32_t defaultValue) const {
    return parseInteger(readText(section, key, "")).value_or(defaultValue);
}

bool SettingsFile::readFlag(std::string_view section, std::string_view key, bool defaultValue) const {
    // The default travels as 1 or 0, so a text that is no number, such as "ja", yields it
    // unchanged.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

std::int32_t SettingsFile::readBoundedInteger(std::string_view section, std::string_view key,
                                              std::int32_t defaultValue, std::int16_t low,
                                              std::int16_t high) const {
    std::int32_t value = readInteger(section, key, defaultValue);
    // This test must precede the bounds: with default -1 and bounds 0 to 100, a stored -1 stays -1
    // while -5 becomes 0.
    if (value == defaultValue) {
        return value;
    }
    if (value < low) {
        value = low;
    }
    // Testing the upper bound last lets it win over crossed bounds: with low 10 and high 5, a 7
    // becomes 10 and then 5.
    if (value > high) {
        value = high;
    }
    return value;
}

void SettingsFile::writeText(std::string_view section, std::string_view key, std::string_view value) const {
    store_.writeString(file_, section, key, value);
}

void SettingsFile::writeInteger(std::string_view section, std::string_view key, std::int32_t value) const {
    writeText(section, key, integerText(value));
}

void SettingsFile::writeFlag(std::string_view section, std::string_view key, bool value) const {
    writeText(section, key, flagText(value));
}

std::vector<profile::KeyValue> SettingsFile::readSection(std::string_view section) const {
    return store_.readSection(file_, section);
}

bool SettingsFile::hasSection(std::string_view section) const {
    return store_.hasSection(file_, section);
}

void SettingsBatch::writeText(std::string_view section, std::string_view key, std::string_view value) {
    batch_.writeString(section, key, value);
}

void SettingsBatch::writeInteger(std::string_view section, std::string_view key, std::int32_t value) {
    writeText(section, key, integerText(value));
}

void SettingsBatch::writeFlag(std::string_view section, std::string_view key, bool value) {
    writeText(section, key, flagText(value));
}

} // namespace quendal::store
