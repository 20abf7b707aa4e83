// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/connection_log.h"

#include "base/text.h"
#include "store/date_text.h"
#include "store/log_layout.h"
#include "store/profile.h"

#include <filesystem>
#include <string>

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
    const std::string key = store::logEntryKey(
        meter_.startLocalTime, clock_.monotonicNow() - meter_.startTime, meter_.targetText, regional_);
    files_.writeString(meter_.logFileName, store::kLogSection, key,
                       store::logEntryValue(meter_.currencyDesc, controls_.Einkostenlabel.text()));
}

// The three entries go into the log in one replace, so that a log that cannot be written holds none of
// them, and the totals are reset only once they stand there.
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
    profile::Batch entries(files_, meter_.logFileName);
    entries.writeString(store::kLogSection, store::logFirstSeparatorKey(), "");
    entries.writeString(
        store::kLogSection,
        store::logSummaryKey(sinceOf(controls_.SinceLabel), today, controls_.GesEinheitDisplay.text()),
        store::logSummaryValue(meter_.currencyDesc, controls_.Gesamtkostenlabel.text()));
    entries.writeString(store::kLogSection, store::logSecondSeparatorKey(), "");
    try {
        entries.commit();
    } catch (const profile::WriteError& error) {
        message(error.what(), "Fehler", platform::DialogIcon::Stop);
        return;
    }
    meter_.sinceText = store::formatShortDate(today, regional_);
    meter_.currentAmount = 0;
    meter_.totalAmount = 0;
    displays_.showAmounts();
    displays_.showSince();
    controls_.ResetAllButton.setEnabled(false);
    totals_.recordTotals();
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
