// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The unit clock of a charged call: the first unit when the destination selection ends, counted from the
// start of the call, and every further unit when the clock falls due, each with the unit length the
// tariff library gives for the tariff area and the tariff time in force when the unit begins. The unit
// clock is MeterState::nextUnitTime, a moment of the monotonic clock advanced by whole unit lengths, so a
// call of any length is charged without drift and a change of the wall clock moves nothing.

#include "base/meter_state.h"
#include "base/moment.h"
#include "core/charge_displays.h"
#include "core/unit_signal.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "tariff/tariff_library.h"

#include <cstdint>
#include <string>

namespace quendal::core {

// Those that follow the charged units (the warning before the next unit, the monthly budget): told of each
// unit, the first of a call included, once its displays are written.
class UnitListener {
  public:
    virtual ~UnitListener() = default;
    virtual void unitCharged() = 0;
};

class ChargeMeter {
  public:
    ChargeMeter(MeterState& meter, const platform::Clock& clock, const tariff::TariffLibrary& library,
                ChargeDisplays& displays, UnitSignal& signal, platform::DialogService& dialogs,
                UnitListener& listener)
        : meter_(meter), clock_(clock), library_(library), displays_(displays), signal_(signal),
          dialogs_(dialogs), listener_(listener) {}

    // Starts the unit clock at startTime and charges the first unit: currentAmount becomes one unit
    // price (the last call's amount is replaced). No sound: the start of the call played it.
    void chargeFirstUnit();
    // The unit that falls due at nextUnitTime (now is at or after it): the clock is advanced from its
    // previous value, one unit is charged, and the unit sound plays. Called at most once per tick.
    void chargeNextUnit(Moment now);
    // The whole seconds to the next unit plus one ("37 s"); empty while the unit clock is held.
    void showRemainingTime(Moment now);
    // The duration of the call so far.
    void showOnlineTime(Moment now);

    // Whether the next unit has fallen due: now is at or after nextUnitTime, exactly, or the unit clock
    // is held (the library is asked again). Meaningful while charging.
    bool unitDue(Moment now) const;

    // The unit clock is held (MeterState::unitClockHeld): the library gave a unit length of 0 or less, so
    // the running unit has no end. It is asked again at every tick; with a positive length a new unit
    // begins at that tick.
    bool unitClockHeld() const { return meter_.unitClockHeld; }
    // The length of the running unit in hundredths of a second; 0 while the unit clock is held.
    std::int16_t unitLength() const { return meter_.unitClockHeld ? std::int16_t{0} : unitLength_; }

  private:
    // The next unit, `length` hundredths after the moment of the last: the clock holds when the length is
    // no length.
    void advanceUnitClock(std::int16_t length);
    void addUnitPrice();
    void warnOfMissingUnitLength();

    MeterState& meter_;
    const platform::Clock& clock_;
    const tariff::TariffLibrary& library_;
    ChargeDisplays& displays_;
    UnitSignal& signal_;
    platform::DialogService& dialogs_;
    UnitListener& listener_;

    std::int16_t unitLength_ = 0;
    bool warnedThisCall_ = false;
};

// The message of a unit length of 0 or less, naming the tariff area and the tariff time.
std::string missingUnitLengthText(std::string_view areaDesc, std::string_view timeDesc);

} // namespace quendal::core
