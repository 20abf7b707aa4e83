// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The warning before the next unit: a unit is paid in full the moment it begins, so a few seconds before
// it Quendal tells the user that it is coming, in a desktop notification and in the warning colour of the
// remaining time, until the unit begins. Once per unit, and only for units that last longer than twice
// the warning's lead, so that short units do not warn without pause.

#include "base/duration.h"
#include "base/meter_state.h"
#include "base/moment.h"
#include "core/charge_meter.h"
#include "platform/notifier.h"
#include "store/settings_file.h"
#include "tariff/tariff_library.h"
#include "ui/controls/label.h"

#include <cstdint>

namespace quendal::core {

// The tag under which each warning replaces the one before.
inline constexpr std::string_view kUnitWarningTag = "unit-warning";

// "Options", "WarnBeforeUnit": the lead in whole seconds, 0 (off) to 60.
int readWarnBeforeUnit(const store::SettingsFile& file);

class UnitWarning {
  public:
    // RestZeitLabel is the remaining time, which takes the warning colour.
    UnitWarning(const MeterState& meter, const ChargeMeter& charge, const tariff::TariffLibrary& library,
                ui::Label& RestZeitLabel, platform::Notifier& notifier)
        : meter_(meter), charge_(charge), library_(library), remainingTime_(RestZeitLabel),
          notifier_(notifier) {}

    // The lead in whole seconds; 0 switches the warning off.
    void setLeadSeconds(int seconds) { leadSeconds_ = seconds; }

    // The tick, while a call is charged, after the remaining time: the warning comes at the first tick at
    // which the remaining time reads the lead or less (fewer than `lead` seconds are left).
    void followUnitClock(Moment now);
    // A unit has begun: the remaining time is shown as usual again, and this unit may be warned of.
    void unitBegun();
    // The call has ended: nothing more is warned of.
    void callEnded();

  private:
    bool warnable(Duration left) const;
    void warn(Duration left);

    const MeterState& meter_;
    const ChargeMeter& charge_;
    const tariff::TariffLibrary& library_;
    ui::Label& remainingTime_;
    platform::Notifier& notifier_;
    int leadSeconds_ = 0;
    bool warnedThisUnit_ = false;
};

} // namespace quendal::core
