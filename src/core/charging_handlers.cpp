// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The handlers of the charging: the tick, the holiday switch, the unit sound switch and the tariff
// information. They are set before the settings load, whose check boxes run them.

#include "core/program.h"
#include "core/tariff_info.h"

namespace quendal::core {

void Program::wireChargingHandlers() {
    tariffDayAndTime_ = std::make_unique<TariffDayAndTime>(meter_, services_.clock, tariffLibrary_, *cost_,
                                                           *settings_, countedDialogs_, services_.regional);
    wireChargeAlerts();
    tick_ = std::make_unique<Tick>(meter_, services_.clock, *tariffDayAndTime_, *charge_, *unitWarning_,
                                   *tracker_, *selection_);

    cost_->Timer.onTimer = [this] {
        tick_->TimerTimer();
    };
    settings_->FeierTagCheck.onClick = [this] {
        tariffDayAndTime_->FeierTagCheckClick();
    };
    // Checking the box plays the sound once; unchecking it plays nothing.
    settings_->WAVonImpuls.onClick = [this] {
        charge_->playUnitSignal();
    };
    cost_->mTarifinfo.onClick = [this] {
        showTariffInfo(tariffLibrary_, meter_.timeIndex, countedDialogs_);
    };
}

} // namespace quendal::core
