// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/tick.h"

namespace quendal::core {

void Tick::TimerTimer() {
    // One reading of each clock for the whole tick.
    const Moment now = clock_.monotonicNow();
    const LocalDateTime local = clock_.now();
    const bool dateChanged = trackDate(local);
    trackMinute(local, dateChanged);
    // Step 3: without a port the tick ends here.
    if (meter_.portBase == 0) {
        return;
    }

    // Steps 4 to 8: a selection whose automatically detected call lost its carrier is cancelled, the
    // selection ends at its deadline, the cost window is hidden or shown by the use of the port, the modem
    // lines are sampled, and automatic detection begins and ends calls.
    tracker_.followConnection(now);
    meterConnection(now);
    // Step 13: without a carrier the hold of automatic detection is released.
    tracker_.releaseDetectionHold();
}

bool Tick::trackDate(LocalDateTime local) {
    const LocalDate today = dateOf(local);
    if (today == meter_.lastDate) {
        return false;
    }
    meter_.lastDate = today;
    tariffDayAndTime_.updateTariffDay(local);
    return true;
}

void Tick::trackMinute(LocalDateTime local, bool dateChanged) {
    const TimeOfDay time = decodeTime(local);
    meter_.tickHour = static_cast<std::uint16_t>(time.hour);
    meter_.tickMinute = static_cast<std::uint16_t>(time.minute);
    if (meter_.tickMinute == meter_.lastMinute && meter_.tickHour == meter_.lastHour && !dateChanged) {
        return;
    }
    meter_.lastMinute = static_cast<std::int16_t>(meter_.tickMinute);
    meter_.lastHour = static_cast<std::int16_t>(meter_.tickHour);
    tariffDayAndTime_.updateTariffTime();
}

// Each step asks the state anew: a message box of an earlier one lets ticks and clicks run meanwhile.
void Tick::meterConnection(Moment now) {
    const MeterState& m = meter_;
    if (m.online && !m.selectionPending && charge_.unitDue(now)) {
        charge_.chargeNextUnit(now); // step 9: at most one unit per tick
    }
    if (m.online && !m.selectionPending) {
        charge_.showRemainingTime(now); // step 10
        warning_.followUnitClock(now);
    }
    if (m.online && m.selectionPending) {
        selection_.showCountdown(meter_, now); // step 11
    }
    if (m.online) {
        charge_.showOnlineTime(now); // step 12
    }
}

} // namespace quendal::core
