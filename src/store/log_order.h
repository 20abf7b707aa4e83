// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The order of the connection log's lines, which lets a call's line be appended to the log without
// reading it whole (profile::Store::appendString). A call's line is written when the call ends, and one
// call follows the other, so the log's connection entries stand in the order of their starts. Two entries
// can have the same key only when they began in the same minute: in a log in that order, once an entry
// that began earlier than the new call stands at its end, no line before it can have the new call's key.
// A clock set back (the hour that the end of summer time repeats, a clock set by hand) or two programs
// that share the log show as lines out of that order, and the log is then written as a whole.

#include "base/date_time.h"
#include "platform/regional_settings.h"
#include "store/profile_append.h"

#include <string_view>

namespace quendal::store {

class LogStartOrder final : public profile::KeyOrder {
  public:
    // For the entry of a call that began at `start` (local time).
    LogStartOrder(LocalDateTime start, const platform::RegionalSettings& regional);

    // A connection entry that began later than the one after it (or than the new call) is out of order;
    // other lines say nothing of the order.
    bool lineBefore(std::string_view text) override;
    // Whether an entry that began before the new call's minute has been seen.
    bool noneEarlier() const override { return earlierSeen_; }

  private:
    const platform::RegionalSettings& regional_;
    LocalDateTime start_;  // the new call's minute, as its key gives it
    LocalDateTime latest_; // the start of the entry after the one being looked at
    bool earlierSeen_ = false;
};

} // namespace quendal::store
