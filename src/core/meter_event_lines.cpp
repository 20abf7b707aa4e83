// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/meter_event_lines.h"

#include "base/text.h"
#include "platform/standard_error.h"
#include "ui/display_format.h"

#include <utility>

namespace quendal::core {

// Turns each meter event into one German line, without a line end, and hands it to write_ at once.
// An empty function is replaced here by the writer to standard error, so the event methods call
// write_ without testing it.
MeterEventLines::MeterEventLines(std::function<void(const std::string&)> write)
    : write_(write ? std::move(write) : [](const std::string& line) { platform::writeStandardError(line); }) {
}

void MeterEventLines::callDetected() {
    write_("Verbindung erkannt");
}

void MeterEventLines::firstUnit(std::string_view destination) {
    // Trimmed before the test, so a destination of blanks alone counts as none.
    const std::string_view target = trimBlanks(destination);
    write_(target.empty() ? std::string("Erste Einheit berechnet")
                          : "Erste Einheit berechnet, Ziel " + std::string(target));
}

void MeterEventLines::callEnded(std::string_view currency, std::string_view amount, Duration length) {
    // Only the amount is trimmed; the currency goes out as given.
    write_("Verbindung beendet nach " + ui::formatDuration(length) + ": " + std::string(currency) + " " +
           std::string(trimBlanks(amount)));
}

void MeterEventLines::settingsWritten() {
    write_("Einstellungen geschrieben");
}

} // namespace quendal::core
