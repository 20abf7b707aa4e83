// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tick: the handler of the cost window's Timer, which does the periodic work of the program in a fixed
// order. The tariff day and time follow the wall clock in local time; the call's moments are compared on
// the monotonic clock. The steps, in their order:
//   1. a new date: the tariff day;   2. a new minute: the tariff time;   3. without a port, the end;
//   4. a selection whose automatically detected call lost its carrier is cancelled;
//   5. a selection past its deadline ends;   6. the cost window is hidden or shown by the use of the port;
//   7. the modem lines are sampled;   8. automatic detection begins and ends calls;
//   9. a unit that is due is charged (one per tick);   10. the remaining time, and the warning before the
//   next unit;   11. the selection countdown;   12. the duration of the call;   13. without a carrier,
//   automatic detection is released.
// Steps 4 to 8 and 13 are the connection tracker's (ConnectionTracker::followConnection and
// releaseDetectionHold).

#include "base/date_time.h"
#include "base/meter_state.h"
#include "base/moment.h"
#include "core/charge_meter.h"
#include "core/connection_tracker.h"
#include "core/tariff_day_time.h"
#include "core/unit_warning.h"
#include "platform/clock.h"
#include "ui/selection_window.h"

#include <cstdint>

namespace quendal::core {

class Tick {
  public:
    Tick(MeterState& meter, const platform::Clock& clock, TariffDayAndTime& tariffDayAndTime,
         ChargeMeter& charge, UnitWarning& warning, ConnectionTracker& tracker,
         ui::SelectionWindow& selection)
        : meter_(meter), clock_(clock), tariffDayAndTime_(tariffDayAndTime), charge_(charge),
          warning_(warning), tracker_(tracker), selection_(selection) {}

    void TimerTimer();

  private:
    // Step 1: a new local date gives a new tariff day. True when the date changed.
    bool trackDate(LocalDateTime local);
    // Step 2: a new local minute gives a new tariff time. So does a jump of the clock that keeps the
    // minute (a new date, a new hour).
    void trackMinute(LocalDateTime local, bool dateChanged);
    // Steps 9 to 12: the charging of a running call and its displays.
    void meterConnection(Moment now);

    MeterState& meter_;
    const platform::Clock& clock_;
    TariffDayAndTime& tariffDayAndTime_;
    ChargeMeter& charge_;
    UnitWarning& warning_;
    ConnectionTracker& tracker_;
    ui::SelectionWindow& selection_;
};

} // namespace quendal::core
