// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/program.h"

#include "store/program_files.h"

#include <exception>

namespace quendal::core {
namespace {

// Counts a message box as open for as long as it is shown, also when it is left by an exception.
class OpenBox {
  public:
    explicit OpenBox(int& count) : count_(count) { ++count_; }
    ~OpenBox() { --count_; }
    OpenBox(const OpenBox&) = delete;
    OpenBox& operator=(const OpenBox&) = delete;

  private:
    int& count_;
};

} // namespace

Program::Program(PlatformServices services, profile::Store& files)
    : services_(std::move(services)), files_(files),
      settingsFile_(files_, store::settingsPath(services_.paths)) {}

// The raise and status handlers go first, since the single-instance guard outlives the program; the
// windows go before the library, so that nothing can call into a released library.
Program::~Program() {
    if (raiseHandlerSet_) {
        services_.instance.setRaiseHandler({});
        services_.instance.setStatusHandler({});
    }
    tick_.reset();
    unitWarning_.reset();
    budget_.reset();
    tariffDayAndTime_.reset();
    log_.reset();
    tracker_.reset();
    connectionWindows_.reset();
    lines_.reset();
    charge_.reset();
    chargeDisplays_.reset();
    unitSignal_.reset();
    selection_.reset();
    settings_.reset();
    cost_.reset();
    tariffLibrary_.release();
}

SettingsContext Program::settingsContext() {
    return {settingsFile_,     meter_,          *cost_,
            *settings_,        services_.paths, services_.regional,
            services_.metrics, countedDialogs_, phoneBookEntries_};
}

void Program::announceForm(ui::Form& form) {
    form.setFrameMetrics({services_.metrics.captionHeight, services_.metrics.dialogFrame});
    services_.forms.formCreated(form);
}

// A termination held while the box was open is acted on from the event loop once the code that showed
// the box has gone on; during start-up, start() acts on it when it has completed. A box of the tick's
// steps is held until the tick has returned (none of them asks a question).
platform::DialogAnswer Program::message(std::string_view text, std::string_view caption,
                                        platform::DialogIcon icon, platform::DialogButtons buttons) {
    if (tickBoxes_.holding() && buttons == platform::DialogButtons::Ok) {
        tickBoxes_.hold({std::string(text), std::string(caption), icon});
        return platform::DialogAnswer::Ok;
    }
    platform::DialogAnswer answer = platform::DialogAnswer::Ok;
    {
        const OpenBox open(openBoxes_);
        answer = services_.dialogs.message(text, caption, icon, buttons);
    }
    if (openBoxes_ == 0 && terminationRequests_ > 0 && application_.running()) {
        services_.process.runLater([this, alive = std::weak_ptr<int>(lifetime_)] {
            if (!alive.expired()) {
                actOnHeldTermination();
            }
        });
    }
    return answer;
}

void Program::requestTermination(Termination cause) {
    if (application_.terminated()) {
        return;
    }
    ++terminationRequests_;
    // Nobody answers a box at the end of the session, and a second request means the user does not wait.
    if (openBoxes_ > 0 && (terminationRequests_ > 1 || cause == Termination::SessionEnd)) {
        endAtOnce();
    }
    actOnHeldTermination();
}

void Program::actOnHeldTermination() {
    if (terminationRequests_ == 0 || openBoxes_ > 0 || !application_.running()) {
        return;
    }
    terminating_ = true;
    cost_->close();
}

// Once start-up has completed the settings are whole: a running call is stopped, so that it is logged,
// and the settings are written. Before that nothing is written.
void Program::endAtOnce() {
    terminating_ = true;
    if (application_.running()) {
        stopCallForClose();
        saveSettings();
    }
    services_.process.endAtOnce(application_.exitStatus());
    std::terminate(); // not reached: the process has ended
}

} // namespace quendal::core
