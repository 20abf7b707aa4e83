// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/date_time.h"

namespace quendal::platform {

// The system clock, read two ways. Local time (days since 30 December 1899, fraction = time of day) is
// what the user's clock shows: it decides the tariff day and time and is what dates and times are shown
// in. Universal time counts the same days without the jumps of the local clock at the changes to and from
// daylight-saving time: the moments and durations of a call (its start, its next unit, the end of its
// selection) are kept in it, so that a call across such a change costs what the exchange charges.
class Clock {
  public:
    virtual ~Clock() = default;
    // Local time.
    virtual DateTime now() const = 0;
    // Universal time.
    virtual DateTime utcNow() const = 0;
    // The local time of a moment given in universal time.
    virtual DateTime localFromUtc(DateTime utc) const = 0;
};

// The real clock, to the millisecond.
class SystemClock final : public Clock {
  public:
    DateTime now() const override;
    DateTime utcNow() const override;
    DateTime localFromUtc(DateTime utc) const override;
};

// A clock that stands still until the test moves it. Local time is universal time plus an offset, which a
// test changes to make the local clock jump as at a change to or from daylight-saving time.
class ManualClock final : public Clock {
  public:
    explicit ManualClock(DateTime localStart = 0, double utcOffsetHours = 0)
        : utc_(localStart - utcOffsetHours / 24.0), offsetDays_(utcOffsetHours / 24.0) {}
    DateTime now() const override { return utc_ + offsetDays_; }
    DateTime utcNow() const override { return utc_; }
    DateTime localFromUtc(DateTime utc) const override { return utc + offsetDays_; }
    // Sets the local time; universal time follows with the present offset.
    void set(DateTime localMoment) { utc_ = localMoment - offsetDays_; }
    void advanceSeconds(double seconds) { utc_ += seconds * kSecondInDays; }
    // Changes the offset of the local clock; universal time goes on unchanged.
    void setUtcOffsetHours(double hours) { offsetDays_ = hours / 24.0; }

  private:
    DateTime utc_;
    double offsetDays_;
};

} // namespace quendal::platform
