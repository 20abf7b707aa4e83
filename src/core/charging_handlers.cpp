// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The handlers of the charging: the tick, the holiday switch, the unit sound switch and the tariff
// information. They are set before the settings load, whose check boxes run them.

#include "core/program.h"
#include "core/tariff_info.h"

namespace quendal::core {

void Program::wireChargingHandlers() {
    tick_ = std::make_unique<Tick>(meter_, services_.clock, *tariffDayAndTime_, *charge_, *unitWarning_,
                                   *tracker_, *selection_);

    cost_->Timer.onTimer = [this] {
        runTick();
    };
    settings_->FeierTagCheck.onClick = [this] {
        tariffDayAndTime_->FeierTagCheckClick();
    };
    // Checking the box plays the sound once; unchecking it plays nothing.
    settings_->WAVonImpuls.onClick = [this] {
        unitSignal_->play();
    };
    cost_->mTarifinfo.onClick = [this] {
        showTariffInfo(tariffLibrary_, meter_.timeIndex, countedDialogs_);
    };
}

// The tick never runs inside itself: the boxes its steps decide on open from the event loop after it has
// returned, and a tick that comes while one of them is open reads the clocks afresh.
void Program::runTick() {
    tickBoxes_.holdDuring([this] { tick_->TimerTimer(); });
    if (tickBoxes_.empty()) {
        return;
    }
    services_.process.runLater([this, alive = std::weak_ptr<int>(lifetime_)] {
        if (!alive.expired()) {
            showHeldBoxes();
        }
    });
}

// A close caused by a termination shows no box: what the boxes say goes to standard error.
void Program::showHeldBoxes() {
    for (const HeldBoxes::Box& box : tickBoxes_.take()) {
        if (terminating_ || !application_.running()) {
            services_.process.reportError(box.text);
        } else {
            message(box.text, box.caption, box.icon, platform::DialogButtons::Ok);
        }
    }
}

} // namespace quendal::core
