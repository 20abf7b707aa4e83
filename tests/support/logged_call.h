// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A call as the log reader gives it back, for the tests of the report's sums and page.

#include "store/log_reader.h"

#include <cstdint>
#include <string>
#include <utility>

namespace quendal::testing {

inline store::LoggedCall loggedCall(CalendarDate date, int hour, int seconds, std::string destination,
                                    std::int64_t amount, std::string currency = "DM") {
    store::LoggedCall call;
    call.date = date;
    call.hour = hour;
    call.durationSeconds = seconds;
    call.destination = std::move(destination);
    call.amount = amount;
    call.currency = std::move(currency);
    return call;
}

} // namespace quendal::testing
