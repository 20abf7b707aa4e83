// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/monthly_budget.h"

#include "core/charge_alert_texts.h"
#include "store/log_reader.h"

#include <algorithm>

namespace quendal::core {
namespace {

bool reaches(std::int64_t charges, std::int32_t budget, int percent) {
    return charges * 100 >= static_cast<std::int64_t>(budget) * percent;
}

} // namespace

CalendarMonth monthOf(LocalDateTime local) {
    const CalendarDate date = decodeDate(local);
    return {date.year, date.month};
}

std::int32_t readMonthlyBudget(const store::SettingsFile& file, platform::DialogService& dialogs) {
    const std::string text = file.readText("Options", "MonthlyBudget", "0");
    if (text.empty()) {
        return 0;
    }
    const std::optional<std::int32_t> budget = store::parseAmount(text);
    if (!budget) {
        dialogs.message("Die Einstellungsdatei " + file.path().string() +
                            "\r\nnennt unter [Options] MonthlyBudget=" + text +
                            "\r\nkeinen Betrag. Das Monatsbudget ist eine ganze Zahl\r\nin der kleinsten "
                            "Einheit der Währung, für 50,00 also 5000.\r\n\r\nBis Sie den Wert berichtigen, "
                            "bleibt das Monatsbudget aus.",
                        "Achtung", platform::DialogIcon::Exclamation, platform::DialogButtons::Ok);
        return 0;
    }
    return std::max<std::int32_t>(*budget, 0);
}

std::int64_t monthChargesInLog(const std::filesystem::path& log, const platform::RegionalSettings& regional,
                               CalendarMonth month, std::string_view currencyDesc) {
    // Only the lines that begin with the month's date are read: the other months' calls, most of a log
    // of years, cost the search for their line ends.
    const std::string_view logged = store::loggedCurrency(currencyDesc);
    std::int64_t charges = 0;
    const store::LogRead read = store::readLogCallsOfMonth(
        log, regional, month.year, month.month, [&](const store::LoggedCall& call) {
            if (call.date.year == month.year && call.date.month == month.month && call.currency == logged) {
                charges += call.amount;
            }
        });
    return read.state == store::FileRead::Read ? charges : 0;
}

void MonthlyBudget::start(std::int32_t budget, CalendarMonth month, std::int64_t loggedCharges) {
    budget_ = budget;
    month_ = month;
    endedCalls_ = loggedCharges;
    told80_ = reaches(loggedCharges, budget, 80);
    told100_ = reaches(loggedCharges, budget, 100);
}

std::int64_t MonthlyBudget::monthCharges() const {
    return endedCalls_ + (callMonth_ == month_ ? callAmount_ : 0);
}

// The month turns over at local midnight of the first: from then on the month's charges begin at 0, and a
// call still running counts in the month it began.
void MonthlyBudget::followMonth(CalendarMonth month) {
    if (month == month_) {
        return;
    }
    month_ = month;
    endedCalls_ = 0;
    told80_ = false;
    told100_ = false;
}

void MonthlyBudget::unitCharged() {
    if (!on()) {
        return;
    }
    followMonth(monthOf(clock_.now()));
    if (!callMonth_) {
        callMonth_ = monthOf(meter_.startLocalTime);
    }
    callAmount_ = meter_.currentAmount;
    const std::int64_t charges = monthCharges();
    // A unit that reaches both thresholds at once tells of the higher one only.
    if (!told100_ && reaches(charges, budget_, 100)) {
        told80_ = told100_ = true;
        tellReached(100);
    } else if (!told80_ && reaches(charges, budget_, 80)) {
        told80_ = true;
        tellReached(80);
    }
    if (reaches(charges, budget_, 100)) {
        amount_.setWarning(true);
    }
}

void MonthlyBudget::tellReached(int percent) {
    notifier_.notify(
        kBudgetTag,
        {budgetReachedText(percent, month_.month, monthCharges(), budget_, meter_.currencyDesc), "", 0});
}

void MonthlyBudget::callEnded() {
    if (callMonth_ == month_) {
        endedCalls_ += callAmount_;
    }
    callMonth_.reset();
    callAmount_ = 0;
    amount_.setWarning(false);
}

} // namespace quendal::core
