// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// quendal --status: what the running meter shows, as one line for a panel or as one JSON object for a
// script. A pure function of the meter state, the moment, the tariff library's texts and the regional
// settings; the running instance answers the request with it (core/status_request.cpp).

#include "base/date_time.h"
#include "base/meter_state.h"
#include "base/moment.h"
#include "platform/regional_settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quendal::core {

// What the meter needs from the tariff library to tell its state.
struct TariffFacts {
    std::string_view areaDesc;   // the name of zoneIndex
    std::string_view timeDesc;   // the name of timeIndex
    std::int16_t unitLength = 0; // hundredths of a second for zoneIndex and timeIndex; 0 or less: none
};

struct MeterStatus {
    enum class State { Offline, Selection, Online };
    State state = State::Offline;
    std::int64_t onlineSeconds = 0; // whole seconds since the start of the call; 0 unless online
    std::int32_t amount = 0;        // the running call's amount once charged; 0 otherwise
    std::string currency;
    // Whole seconds to the next unit plus one, as the cost window counts them (0 when the unit is due and
    // the next tick charges it); nothing unless charging with a running unit clock.
    std::optional<std::int64_t> nextUnitSeconds;
    std::optional<std::int16_t> unitLength; // hundredths of a second; nothing when the library gives none
    // The selection's countdown as its OK button shows it; nothing unless a selection is pending.
    std::optional<int> selectionSeconds;
    std::string tariffArea;
    std::string tariffTime;
    std::string destination; // without its leading blank; empty unless charging
    std::int32_t total = 0;
    std::string since;                     // sinceText, as the windows show it
    std::optional<CalendarDate> sinceDate; // that text read as a date; nothing when it is none
};

// The status at `now`; the text "Since" is read as a date in the regional settings (core::sinceDate).
MeterStatus meterStatus(const MeterState& meter, Moment now, const TariffFacts& tariff,
                        const platform::RegionalSettings& regional);

// One line, without a line end:
//   "Online 00:12:34  DM   1,44  nächste Einheit in 00:45  Nahzone"
//   "Auswahl  noch 3 Sek."
//   "Offline  Gesamt DM  12,60 seit 01.12.26"
std::string statusLine(const MeterStatus& status);

// One JSON object on one line, without a line end: state ("online", "selection", "offline"),
// online_seconds, amount and total (hundredths) with amount_text and total_text, currency,
// next_unit_seconds, unit_seconds, selection_seconds (null where they do not apply), tariff_area,
// tariff_time, destination, since (the date in ISO 8601, "2026-12-01", or null when the text is no date)
// and since_text (the text as the windows show it).
std::string statusJson(const MeterStatus& status);

} // namespace quendal::core
