// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/log_order.h"

#include "store/log_reader.h"

#include <chrono>

namespace quendal::store {
namespace {

// The start of an entry to the minute, its year read from the key's two digits as the log's reader reads
// them, so that the new call and the entries of the log compare in the same way.
LocalDateTime minuteOf(const CalendarDate& date, int hour, int minute) {
    const int year = yearOfTwoDigits(date.year % 100);
    return encodeDate(year, date.month, date.day) + encodeTime(hour, minute, 0);
}

} // namespace

LogStartOrder::LogStartOrder(LocalDateTime start, const platform::RegionalSettings& regional)
    : regional_(regional) {
    const TimeOfDay time = decodeTime(start);
    start_ = minuteOf(decodeDate(start), time.hour, time.minute);
    latest_ = start_;
}

bool LogStartOrder::lineBefore(std::string_view text) {
    LoggedCall call;
    if (readLogLine(text, regional_, call) != LogLineKind::Connection) {
        return true;
    }
    const LocalDateTime begun = minuteOf(call.date, call.hour, call.minute);
    if (begun > latest_) {
        return false;
    }
    latest_ = begun;
    earlierSeen_ = earlierSeen_ || begun < start_;
    return true;
}

} // namespace quendal::store
