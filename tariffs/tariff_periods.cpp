// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#include "tariff_periods.h"

#include <array>
#include <span>

namespace quendal::tarif96 {
namespace {

// A period has no stored end: it lasts until the next entry's startMinute, or to the end of the
// day for the last entry.
struct Boundary {
    int startMinute;
    Period period;
};

constexpr int at(int hour, int minute) {
    return hour * 60 + minute;
}

// Each list starts at midnight and is sorted by start.
constexpr std::array kWerktagBoundaries = {
    Boundary{at(0, 0), Period::Mondschein},  Boundary{at(2, 0), Period::Nacht},
    Boundary{at(5, 0), Period::Freizeit},    Boundary{at(9, 0), Period::Vormittag},
    Boundary{at(12, 0), Period::Nachmittag}, Boundary{at(18, 0), Period::Freizeit},
    Boundary{at(21, 0), Period::Mondschein},
};

constexpr std::array kWochenendeFeiertagBoundaries = {
    Boundary{at(0, 0), Period::Mondschein},
    Boundary{at(5, 0), Period::Freizeit},
    Boundary{at(21, 0), Period::Mondschein},
};

// The two lists differ in length, which the span hides from periodAt. It refers to constants in
// static storage, so it stays valid after the return.
std::span<const Boundary> boundariesOf(DaySchedule schedule) {
    if (schedule == DaySchedule::Werktag) {
        return kWerktagBoundaries;
    }
    return kWochenendeFeiertagBoundaries;
}

} // namespace

Period periodAt(DaySchedule schedule, int minuteOfDay) {
    const std::span<const Boundary> boundaries = boundariesOf(schedule);
    Period current = boundaries.front().period;
    for (const Boundary& boundary : boundaries) {
        // The search may stop at the first later boundary only because the lists are sorted. On a
        // Werktag 10:00 is minute 600: 540 sets Vormittag, then 720 ends the loop. A boundary
        // equal to the minute still counts, so 540 itself is Vormittag.
        if (boundary.startMinute > minuteOfDay) {
            break;
        }
        current = boundary.period;
    }
    return current;
}

} // namespace quendal::tarif96
