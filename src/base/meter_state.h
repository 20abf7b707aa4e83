// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one record of the running charge meter. Exactly one instance exists; the composition root owns it
// and hands it to the subsystems. It is read and written on the user-interface thread only.

#include "base/date_time.h"
#include "base/duration.h"
#include "base/moment.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace quendal::tariff {
class TariffLibrary;
}

namespace quendal {

struct MeterState {
    // Connection phase.
    bool online = false;
    bool manualStart = false;  // set explicitly when the cost window is created
    bool autoDetected = false; // set explicitly when the tariff lists are filled
    bool selectionPending = false;
    bool selectionCancelled = false; // meaningful only while selectionPending
    Moment startTime{};              // monotonic: the begin of the connection
    LocalDateTime startLocalTime{};  // the same begin on the wall clock, as the log shows it
    Moment selectionDeadline{};      // monotonic
    std::int16_t waitForTime = 50;   // tenths of a second, 1 to 99; "Options", "WaitForTime"
    Moment nextUnitTime{};           // monotonic; the unit clock, advanced by whole unit lengths
    bool unitClockHeld = false;      // the library gave no unit length: the running unit has no end

    // Amounts (Pfennig) and extremes.
    std::int16_t pfPerUnit = 0;     // from the tariff library, never changed afterwards
    std::int32_t currentAmount = 0; // "Values", "Current"
    std::int32_t totalAmount = 0;   // "Values", "Total"
    std::string sinceText;          // "Values", "Since"; today's date "dd.mm.yy" when empty
    std::int32_t mostExpensive = 0; // "Values", "MostExp"
    Duration longestDuration{};     // "Values", "Longest"
    std::string currencyDesc;       // at most 7 characters

    // Tariff selection, date and minute tracking.
    std::int16_t zoneIndex = 0;
    std::int16_t timeIndex = 0;
    std::int16_t dayIndex = 0;
    std::int16_t selNo = -1;   // "Values", "SelNo"; -1 = none
    std::int16_t selArea = -1; // "Values", "SelArea"; -1 = none
    std::string targetText;
    std::optional<LocalDate> lastDate; // none makes the first tick a date change
    std::uint16_t tickHour = 0;
    std::uint16_t tickMinute = 0;
    std::int16_t lastMinute = 256; // set explicitly when the cost window is created
    std::int16_t lastHour = 0;     // hour for which the tariff time was last looked up, with lastMinute
    std::int16_t shownCountdownSecond = 0;

    // Port and modem lines.
    std::uint16_t portBase = 0;       // 0 = no port
    std::array<bool, 4> comPresent{}; // COM1 to COM4
    std::int16_t minComPort = 0;      // 1 to 4, 0 = none
    std::int16_t maxComPort = 0;
    std::array<std::uint16_t, 4> comBase{}; // base addresses as detection found them, 0 = absent
    std::uint8_t lastMsr = 0;
    std::uint8_t lastMcr = 0;
    std::uint8_t lastLsr = 0;
    bool carrier = false;
    bool linesReady = false;

    // Files and library.
    tariff::TariffLibrary* tariffLibrary = nullptr; // the loaded library, null while none is loaded
    std::string logFileName;                        // "Options", "LogFile"; read only
    std::string wavFileName;                        // "Options", "WavFile"; read only
};

} // namespace quendal
