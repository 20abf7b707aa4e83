// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The warning before the next unit and the monthly budget follow the charge meter's units and the stops of
// charged calls. Their keys ("Options", "WarnBeforeUnit" and "MonthlyBudget") are read once, after the
// settings load, and never written; the budget reads the month's calls from the log then, and only then.

#include "core/program.h"

namespace quendal::core {

void Program::wireChargeAlerts() {
    unitWarning_ =
        std::make_unique<UnitWarning>(meter_, *charge_, tariffLibrary_, *cost_, services_.notifier);
    budget_ = std::make_unique<MonthlyBudget>(meter_, services_.clock, *cost_, services_.notifier);
    charge_->unitCharged = [this] {
        unitWarning_->unitBegun();
        budget_->unitCharged();
    };
    tracker_->calls.chargingEnded = [this] {
        unitWarning_->callEnded();
        budget_->callEnded();
    };
}

void Program::startChargeAlerts() {
    unitWarning_->setLeadSeconds(readWarnBeforeUnit(settingsFile_));
    const std::int32_t budget = readMonthlyBudget(settingsFile_, countedDialogs_);
    if (budget > 0) {
        const CalendarMonth month = monthOf(services_.clock.now());
        budget_->start(budget, month,
                       monthChargesInLog(meter_.logFileName, services_.regional, month, meter_.currencyDesc));
    }
}

} // namespace quendal::core
