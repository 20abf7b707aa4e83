// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The warning before the next unit and the monthly budget follow the charge meter's units and the stops of
// charged calls. Their keys ("Options", "WarnBeforeUnit" and "MonthlyBudget") are read once, after the
// settings load, and never written; the budget reads the month's calls from the log then, and only then.

#include "core/program.h"

namespace quendal::core {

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
