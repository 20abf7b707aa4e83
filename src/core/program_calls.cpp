// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the connection tracker's phases, the charge meter's units and the log's reset call in the program's
// other objects: the charging, the log line, the settings file and the two that follow the charged units.

#include "core/program.h"

namespace quendal::core {

void Program::PartsCalls::chargeFirstUnit() {
    program_.charge_->chargeFirstUnit();
}

void Program::PartsCalls::playUnitSignal() {
    program_.unitSignal_->play();
}

void Program::PartsCalls::writeLogLine() {
    program_.writeLogLine();
}

void Program::PartsCalls::chargingEnded() {
    program_.unitWarning_->callEnded();
    program_.budget_->callEnded();
}

void Program::PartsCalls::unitCharged() {
    program_.unitWarning_->unitBegun();
    program_.budget_->unitCharged();
}

bool Program::PartsCalls::recordTotals(std::span<const std::string> pendingLogLines) {
    return program_.saveValues(pendingLogLines);
}

} // namespace quendal::core
