// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#pragma once

// The tariff of a folder of rule files: one tariff area per usable file, one price per unit for them all,
// the tariff times and days of their rules, and a version text that names every file left out and why.

#include "rule_folder.h"
#include "rule_set.h"
#include "tariff_tables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quendal::rules {

class RulesTariff {
  public:
    // The files in their order. A file that cannot be read, does not parse, has a currency other than the
    // areas before it, or whose prices find no unit price together with theirs, is left out.
    explicit RulesTariff(const RuleFolder& folder);

    const char* versionInfo() const { return version_.c_str(); }
    int areaCount() const { return static_cast<int>(areas_.size()); }
    // Empty for an index that is no area, tariff time or tariff day.
    const char* areaName(int area) const;
    const char* timeName(int tariffTime) const;
    const char* dayName(int tariffDay) const;
    // Hundredths of a second; 0 for an area or tariff time that is none.
    std::int16_t unitLength(int area, int tariffTime) const;
    // dayOfWeek: 1 Sunday to 7 Saturday.
    int currentDay(int day, int month, int year, int dayOfWeek, bool holiday) const;
    // Hour and minute are wrapped into the day; -1 for a tariff day that is none.
    int currentTime(int tariffDay, int hour, int minute) const;
    // Hundredths of the currency; 0 without areas.
    std::int16_t pricePerUnit() const { return static_cast<std::int16_t>(pricePerUnit_); }
    const char* currency() const { return currency_.c_str(); }

  private:
    struct LeftOut {
        std::string fileName;
        int line = 0;
        std::string reason;
    };

    void addFile(const RuleFileText& file);
    void describe(const RuleFolder& folder);

    std::vector<RuleSet> areas_;
    std::vector<std::vector<std::int16_t>> unitLengths_; // per area and rule
    std::int64_t pricePerUnit_ = 0;
    std::string currency_;
    TariffTables tables_;
    std::vector<LeftOut> leftOut_;
    std::string version_;
};

} // namespace quendal::rules
