#pragma once

#include "base/date_time.h"

namespace quendal::platform {

// The system clock: now as a local date-time (days since 30 December 1899, fraction = time of day).
class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

// The real clock: local time of the system, to the millisecond.
class SystemClock final : public Clock {
  public:
    DateTime now() const override;
};

// A clock that stands still until the test moves it.
class ManualClock final : public Clock {
  public:
    explicit ManualClock(DateTime start = 0) : now_(start) {}
    DateTime now() const override { return now_; }
    void set(DateTime moment) { now_ = moment; }
    void advanceSeconds(double seconds) { now_ += seconds * kSecondInDays; }

  private:
    DateTime now_;
};

} // namespace quendal::platform
