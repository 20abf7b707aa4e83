// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/connection_log.h"

#include "base/text.h"
#include "store/date_text.h"
#include "store/log_layout.h"
#include "store/log_order.h"
#include "store/log_reader.h"
#include "store/profile.h"
#include "store/profile_append.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quendal::core {
namespace {

namespace fs = std::filesystem;

// SinceLabel reads "seit " and the date.
constexpr std::size_t kSincePrefixLength = 5;

std::string sinceOf(const ui::Label& SinceLabel) {
    const std::string& text = SinceLabel.text();
    return text.substr(leftCharacters(text, kSincePrefixLength).size());
}

} // namespace

platform::DialogAnswer ConnectionLog::message(std::string_view text, std::string_view caption,
                                              platform::DialogIcon icon, platform::DialogButtons buttons) {
    return dialogs_.message(text, caption, icon, buttons);
}

void ConnectionLog::writeLogLine() {
    const store::LogEntry entry{store::logEntryKey(meter_.startLocalTime,
                                                   clock_.monotonicNow() - meter_.startTime,
                                                   meter_.targetText, regional_),
                                store::logEntryValue(meter_.currencyDesc, controls_.Einkostenlabel.text())};
    const std::string line = store::logLineOf(entry);
    totals_.recordTotals({&line, 1});
    addConnectionEntry(entry, meter_.startLocalTime, {});
}

void ConnectionLog::addConnectionEntry(const store::LogEntry& entry, LocalDateTime start,
                                       std::span<const std::string> tornLines) {
    store::LogStartOrder order(start, regional_);
    files_.appendString(meter_.logFileName, store::kLogSection, entry.key, entry.value, order, tornLines);
}

// The three entries go into the log in one replace, so that a log that cannot be written holds none of
// them. The totals reach the settings file before, with the three lines as pending: a kill between the
// two writes leaves the next start to add them to the log. When the log refuses them, the totals are set
// back.
void ConnectionLog::resetTotals() {
    if (message("Möchten Sie die Gesamtgebühren wirklich zurücksetzen?", "Achtung",
                platform::DialogIcon::Question,
                platform::DialogButtons::YesNo) != platform::DialogAnswer::Yes) {
        return;
    }
    // The tick runs on while the question is open: a call detected meanwhile is being charged into the
    // totals, and its amount must not be reset under it.
    if (meter_.online) {
        message("Während einer Verbindung können die Gesamtgebühren nicht zurückgesetzt werden.", "Hinweis",
                platform::DialogIcon::Information);
        return;
    }
    const LocalDateTime today = clock_.now();
    const store::LogEntry entries[] = {
        {store::logFirstSeparatorKey(), ""},
        {store::logSummaryKey(sinceOf(controls_.SinceLabel), today, controls_.GesEinheitDisplay.text()),
         store::logSummaryValue(meter_.currencyDesc, controls_.Gesamtkostenlabel.text())},
        {store::logSecondSeparatorKey(), ""},
    };
    std::vector<std::string> lines;
    for (const store::LogEntry& entry : entries) {
        lines.push_back(store::logLineOf(entry));
    }

    const std::string since = meter_.sinceText;
    const std::int32_t current = meter_.currentAmount;
    const std::int32_t total = meter_.totalAmount;
    meter_.sinceText = store::formatShortDate(today, regional_);
    meter_.currentAmount = 0;
    meter_.totalAmount = 0;
    const bool recorded = totals_.recordTotals(lines);
    try {
        profile::Batch batch(files_, meter_.logFileName);
        for (const store::LogEntry& entry : entries) {
            batch.writeString(store::kLogSection, entry.key, entry.value);
        }
        batch.commit();
    } catch (const profile::WriteError& error) {
        meter_.sinceText = since;
        meter_.currentAmount = current;
        meter_.totalAmount = total;
        if (recorded) {
            totals_.recordTotals({});
        }
        message(error.what(), "Fehler", platform::DialogIcon::Stop);
        return;
    }
    displays_.showAmounts();
    displays_.showSince();
    controls_.ResetAllButton.setEnabled(false);
}

// A log that ends with the lines has them (also a line that replaced an earlier one of its key is then
// written again, which changes nothing). A connection entry is added at the log's end where its order
// allows; the reset's lines go in one replace, as the reset writes them.
void ConnectionLog::completePendingLines(std::span<const std::string> lines) {
    if (lines.empty() || profile::endsWithLines(meter_.logFileName, lines)) {
        return;
    }
    store::LoggedCall call;
    if (lines.size() == 1 &&
        store::readLogLine(lines.front(), regional_, call) == store::LogLineKind::Connection) {
        const LocalDateTime start = encodeDate(call.date.year, call.date.month, call.date.day) +
                                    encodeTime(call.hour, call.minute, 0);
        addConnectionEntry(store::logEntryOfLine(lines.front()), start, lines);
        return;
    }
    profile::cutTornLastLine(meter_.logFileName, lines);
    profile::Batch batch(files_, meter_.logFileName);
    for (const std::string& line : lines) {
        const store::LogEntry entry = store::logEntryOfLine(line);
        batch.writeString(store::kLogSection, entry.key, entry.value);
    }
    batch.commit();
}

// The editor gets the log's path as its one argument, never through a shell. The path is made absolute,
// so that a log named like an option ("-x.log", from a hand-edited "LogFile") reaches the editor as a file.
void ConnectionLog::openLogInEditor() {
    const std::string editorName(trimBlanks(controls_.Editorpathedit.text()));
    const fs::path editor = programs_.locate(editorName);
    if (editor.empty()) {
        message("Kann den angegebenen Editor nicht finden!", "Fehler", platform::DialogIcon::Stop);
    }
    std::error_code error;
    const bool logFound = !meter_.logFileName.empty() && fs::exists(meter_.logFileName, error);
    if (!logFound) {
        message("Es existiert (noch) keine Logdatei!", "Fehler", platform::DialogIcon::Stop);
    }
    if (editor.empty() || !logFound) {
        return;
    }
    const fs::path log = fs::absolute(meter_.logFileName, error);
    const std::string failure = programs_.startDetached(editor, {error ? meter_.logFileName : log.string()});
    if (!failure.empty()) {
        message("Der Editor " + editorName + " kann nicht gestartet werden: " + failure + ".", "Fehler",
                platform::DialogIcon::Stop);
    }
}

} // namespace quendal::core
