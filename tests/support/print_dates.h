// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Calendar dates as the tests' messages show them.

#include "base/date_time.h"

#include <ostream>

namespace quendal {

inline void PrintTo(const CalendarDate& date, std::ostream* out) {
    *out << date.day << '.' << date.month << '.' << date.year;
}

} // namespace quendal
