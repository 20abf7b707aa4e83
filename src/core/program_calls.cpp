// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the connection tracker's phases, the charge meter's units and the log's reset call in the program's
// other objects: the charging, the log line, the settings file and the two that follow the charged units.

#include "core/program.h"

namespace quendal::core {

void Program::PartsCalls::chargeFirstUnit() {
    program_.charge_->chargeFirstUnit();
    if (program_.events_ != nullptr) {
        program_.events_->firstUnit(program_.meter_.targetText);
    }
}

void Program::PartsCalls::playUnitSignal() {
    if (program_.events_ != nullptr) {
        program_.events_->callDetected();
    }
    program_.unitSignal_->play();
}

// The call's end is told before its line and the values are written, which tell their own lines.
void Program::PartsCalls::writeLogLine() {
    if (program_.events_ != nullptr) {
        const MeterState& meter = program_.meter_;
        program_.events_->callEnded(meter.currencyDesc, program_.cost_->Einkostenlabel.text(),
                                    program_.services_.clock.monotonicNow() - meter.startTime);
    }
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

void Program::tellSettingsWritten() {
    if (events_ != nullptr) {
        events_->settingsWritten();
    }
}

} // namespace quendal::core
