// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/program.h"
#include "store/profile.h"

namespace quendal::core {

// Asks before leaving a running connection, stops it, and writes the settings in every case, also when
// the close is refused. The exit status tells whether the settings were written.
bool Program::costWindowCloseQuery() {
    bool granted = true;
    if (meter_.online) {
        granted = terminating_ || message("Sie befinden sich noch Online. Trotzdem beenden ?", "Beenden",
                                          platform::DialogIcon::Question,
                                          platform::DialogButtons::YesNo) == platform::DialogAnswer::Yes;
        // The call may have ended while the question was open; stopping an ended call does nothing.
        if (granted) {
            stopCallForClose();
        }
    }
    saveSettings();
    return granted;
}

// The call the close stops is logged as every call is; a log line lost there is something the close did
// not write, which the exit status tells as it tells unwritten settings.
void Program::stopCallForClose() {
    const int lostBefore = logLinesLost_;
    stoppingForClose_ = true;
    tracker_->stopForClose();
    stoppingForClose_ = false;
    closeLostLogLine_ = closeLostLogLine_ || logLinesLost_ != lostBefore;
}

// A settings file that cannot be written is reported; the close goes on all the same, so that a read-only
// file never keeps the program from ending. A close caused by a termination reports it on standard error:
// nobody may be there to answer a box.
void Program::saveSettings() {
    try {
        core::saveSettings(settingsContext());
        tellSettingsWritten();
        application_.setExitStatus(closeLostLogLine_ ? kExitNotWritten : kExitOk);
    } catch (const profile::WriteError& error) {
        application_.setExitStatus(kExitNotWritten);
        reportWriteError(error);
    }
}

// At the end of every charged connection the totals and extremes reach the file at once, with the call's
// log line as pending, so that a crash or a power cut loses no charged call; the close writes them again
// with everything else.
bool Program::saveValues(std::span<const std::string> pendingLogLines) {
    try {
        core::saveValues(settingsContext(), pendingLogLines);
        tellSettingsWritten();
        return true;
    } catch (const profile::WriteError& error) {
        if (!stoppingForClose_) { // the close writes the same values again right after and tells its failure
            reportWriteError(error);
        }
        return false;
    }
}

void Program::reportWriteError(const profile::WriteError& error) {
    if (terminating_) {
        services_.process.reportError(error.what());
    } else {
        message(error.what(), "Fehler", platform::DialogIcon::Stop, platform::DialogButtons::Ok);
    }
}

// The timer stops first, so that a tick already on its way finds it stopped and calls nothing in the
// released library.
void Program::costWindowClose() {
    cost_->Timer.stop();
    tariffLibrary_.release();
    meter_.tariffLibrary = nullptr;
}

} // namespace quendal::core
