#include "core/program.h"
#include "store/profile.h"

namespace quendal::core {

// Asks before leaving a running connection, stops it, and writes the settings in every case, also when
// the close is refused.
bool Program::costWindowCloseQuery() {
    bool granted = true;
    if (meter_.online) {
        granted = closeConfirmed_ ||
                  services_.dialogs.message("Sie befinden sich noch Online. Trotzdem beenden ?", "Beenden",
                                            platform::DialogIcon::Question,
                                            platform::DialogButtons::YesNo) == platform::DialogAnswer::Yes;
        if (granted) {
            tracker_->stopForClose();
        }
    }
    saveSettings();
    return granted;
}

// A settings file that cannot be written is reported; the close goes on all the same, so that a read-only
// file never keeps the program from ending.
void Program::saveSettings() {
    try {
        core::saveSettings(settingsContext());
    } catch (const profile::WriteError& error) {
        services_.dialogs.message(error.what(), "Fehler", platform::DialogIcon::Stop,
                                  platform::DialogButtons::Ok);
    }
}

void Program::costWindowClose() {
    tariffLibrary_.release();
    meter_.tariffLibrary = nullptr;
}

void Program::closeAsIfConfirmed() {
    if (!running_) {
        return;
    }
    closeConfirmed_ = true;
    cost_->close();
}

} // namespace quendal::core
