// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The monthly budget: what the user means to spend on calls in a calendar month. The month's charges are
// the calls of the month in the connection log, read once at start-up, and the calls charged since; a
// call counts in the month it began. When a unit makes them reach 80 % and again 100 % of the budget,
// Quendal tells the user once each per month in a desktop notification; while they are at or above the
// budget, the amount of the running call is shown in the warning colour until the call ends. The month
// turns over at local midnight of the first.

#include "base/date_time.h"
#include "base/meter_state.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/notifier.h"
#include "platform/regional_settings.h"
#include "store/settings_file.h"
#include "ui/controls/label.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace quendal::core {

// The tag under which each notification of the budget replaces the one before.
inline constexpr std::string_view kBudgetTag = "monthly-budget";

struct CalendarMonth {
    int year = 0;
    int month = 0; // 1 to 12
    friend bool operator==(const CalendarMonth&, const CalendarMonth&) = default;
};
CalendarMonth monthOf(LocalDateTime local);

// "Options", "MonthlyBudget": an amount in the smallest unit of the currency, as "Values", "Total"; 0 or
// less (and an empty value) is no budget. A text that is no such amount is no budget either, and the user
// is told in a box, since a budget written as "50,00" would otherwise be off without a word.
std::int32_t readMonthlyBudget(const store::SettingsFile& file, platform::DialogService& dialogs);

// The sum of the log's calls that began in `month`, in the currency `currencyDesc`; calls logged in another
// currency cannot be added to it. 0 when the log is missing or cannot be read.
std::int64_t monthChargesInLog(const std::filesystem::path& log, const platform::RegionalSettings& regional,
                               CalendarMonth month, std::string_view currencyDesc);

class MonthlyBudget {
  public:
    // Einkostenlabel is the running call's amount, which takes the warning colour.
    MonthlyBudget(const MeterState& meter, const platform::Clock& clock, ui::Label& Einkostenlabel,
                  platform::Notifier& notifier)
        : meter_(meter), clock_(clock), amount_(Einkostenlabel), notifier_(notifier) {}

    // Switches the budget on for `month`, whose calls in the log come to `loggedCharges`. Thresholds that
    // the logged calls alone reach count as told: a unit of an earlier run reached them.
    void start(std::int32_t budget, CalendarMonth month, std::int64_t loggedCharges);
    bool on() const { return budget_ > 0; }

    // After each charged unit: the running call's amount counts, and the thresholds are looked at.
    void unitCharged();
    // The call has ended: its amount stays in its month's charges, and the amount's colour is normal again.
    void callEnded();

    // The charges of the month being followed, with the running call when it began in that month.
    std::int64_t monthCharges() const;

  private:
    void followMonth(CalendarMonth month);
    void tellReached(int percent);

    const MeterState& meter_;
    const platform::Clock& clock_;
    ui::Label& amount_;
    platform::Notifier& notifier_;
    std::int32_t budget_ = 0;
    CalendarMonth month_;
    std::int64_t endedCalls_ = 0;            // the month's calls of the log and the calls ended since
    std::optional<CalendarMonth> callMonth_; // the month the running call began in, while it runs
    std::int32_t callAmount_ = 0;            // the running call's amount at its last unit
    bool told80_ = false;
    bool told100_ = false;
};

} // namespace quendal::core
