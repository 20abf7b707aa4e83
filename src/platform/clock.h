// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/date_time.h"
#include "base/moment.h"

#include <optional>

namespace quendal::platform {

// The system's two clocks. The monotonic clock that counts suspend gives every moment and duration of a
// call: its start, its units, the end of its selection, the holds. The wall clock, in local time, gives
// only what the user reads as a date or a time of day: the tariff day and time, the log's start, "Since",
// the month of the budget. The wall clock may be set by hand or stepped by NTP at any moment, and local
// time jumps at the changes to and from daylight-saving time; neither moves a call's moments.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual Moment monotonicNow() const = 0;
    virtual WallTime wallNow() const = 0;
    // A moment of the wall clock in local time, with the time zone's rules for that moment.
    virtual LocalDateTime localOf(WallTime moment) const = 0;
    // The local date and time now.
    LocalDateTime now() const { return localOf(wallNow()); }
};

// The real clocks: CLOCK_BOOTTIME and CLOCK_REALTIME, with the local time zone of the C library. A clock
// belongs to one thread: it keeps the local time of the second it was last asked for, as the ticks, five
// a second, ask for each second several times.
class SystemClock final : public Clock {
  public:
    Moment monotonicNow() const override;
    WallTime wallNow() const override;
    LocalDateTime localOf(WallTime moment) const override;

  private:
    mutable std::optional<WallTime> lastSecond_;
    mutable LocalDateTime lastLocalSecond_{};
};

// Clocks that stand still until the test moves them. Local time is the wall clock plus an offset, which
// a test changes to make the local clock jump as at a change to or from daylight-saving time.
class ManualClock final : public Clock {
  public:
    explicit ManualClock(LocalDateTime localStart = {}, double utcOffsetHours = 0);
    Moment monotonicNow() const override { return monotonic_; }
    WallTime wallNow() const override { return wall_; }
    LocalDateTime localOf(WallTime moment) const override {
        return LocalDateTime(moment.time_since_epoch() + offset_);
    }

    // Time passes until the local clock shows `localMoment`: both clocks move on by the same amount.
    void set(LocalDateTime localMoment) { advance(localMoment - now()); }
    // Time passes: both clocks move on.
    void advance(Duration passed) {
        wall_ += passed;
        monotonic_ += passed;
    }
    void advanceSeconds(double seconds);
    // The wall clock alone is set, by hand or by an NTP step; the monotonic clock does not move.
    void stepWallClock(Duration step) { wall_ += step; }
    // Changes the offset of the local clock (a change to or from daylight-saving time, or of the time
    // zone); neither clock moves.
    void setUtcOffsetHours(double hours);

  private:
    Moment monotonic_;
    WallTime wall_;
    Duration offset_;
};

} // namespace quendal::platform
