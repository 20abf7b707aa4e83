// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The connection log's handlers: the stop's log line, the reset of the totals on the page "Gebühren", and
// the log in the editor from that page and from the cost window's menu.

#include "core/program.h"

namespace quendal::core {

void Program::wireConnectionLog() {
    settings_->ResetAllButton.onClick = [this] {
        log_->resetTotals();
    };
    settings_->LogEditButton.onClick = [this] {
        log_->openLogInEditor();
    };
    cost_->mEditLogFile.onClick = [this] {
        log_->openLogInEditor();
    };
}

// A log that cannot be written loses the entry, and the stop goes on: the totals still reach the settings
// file. A close caused by a termination tells it on standard error.
void Program::writeLogLine() {
    try {
        log_->writeLogLine();
    } catch (const profile::WriteError& error) {
        ++logLinesLost_;
        reportWriteError(error);
    }
}

} // namespace quendal::core
