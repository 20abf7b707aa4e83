// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/charge_meter.h"

#include <algorithm>
#include <limits>

namespace quendal::core {
namespace {

constexpr std::string_view kMissingUnitLengthCaption = "Quendal - Fehler";

// An amount stops at the end of its range rather than wrapping round to the other sign.
std::int32_t plusUnitPrice(std::int32_t amount, std::int16_t price) {
    const std::int64_t sum = static_cast<std::int64_t>(amount) + price;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

std::string missingUnitLengthText(std::string_view areaDesc, std::string_view timeDesc) {
    std::string text = "Die Tarifbibliothek nennt für den Tarifbereich\r\n\"";
    text += areaDesc;
    text += "\" zur Tarifzeit \"";
    text += timeDesc;
    text += "\"\r\nkeine Dauer einer Gebühreneinheit.\r\nBis sie wieder eine nennt, zählt Quendal\r\n"
            "für diese Verbindung keine weiteren Einheiten.";
    return text;
}

void ChargeMeter::chargeFirstUnit() {
    meter_.unitClockHeld = false;
    warnedThisCall_ = false;
    meter_.nextUnitTime = meter_.startTime;
    advanceUnitClock(library_.duration(meter_.zoneIndex, meter_.timeIndex));
    meter_.currentAmount = 0; // the last call's amount is replaced
    addUnitPrice();
    displays_.showAmounts();
    showRemainingTime(clock_.monotonicNow());
    displays_.showCaption();
    listener_.unitCharged();
    warnOfMissingUnitLength();
}

void ChargeMeter::chargeNextUnit(Moment now) {
    const std::int16_t length = library_.duration(meter_.zoneIndex, meter_.timeIndex);
    if (meter_.unitClockHeld) {
        if (length <= 0) {
            return;
        }
        // The library names a length again: the held unit ends, and a new one begins at this tick.
        meter_.unitClockHeld = false;
        meter_.nextUnitTime = now;
    }
    advanceUnitClock(length);
    addUnitPrice();
    const Duration duration = now - meter_.startTime;
    if (duration > meter_.longestDuration) {
        meter_.longestDuration = duration;
    }
    displays_.showAmounts();
    displays_.showCaption();
    signal_.play();
    listener_.unitCharged();
    warnOfMissingUnitLength();
}

bool ChargeMeter::unitDue(Moment now) const {
    return meter_.unitClockHeld || now >= meter_.nextUnitTime;
}

void ChargeMeter::advanceUnitClock(std::int16_t length) {
    if (length <= 0) {
        meter_.unitClockHeld = true;
    } else {
        meter_.nextUnitTime += Hundredths(length);
        unitLength_ = length;
    }
}

void ChargeMeter::addUnitPrice() {
    meter_.currentAmount = plusUnitPrice(meter_.currentAmount, meter_.pfPerUnit);
    meter_.totalAmount = plusUnitPrice(meter_.totalAmount, meter_.pfPerUnit);
    if (meter_.currentAmount > meter_.mostExpensive) {
        meter_.mostExpensive = meter_.currentAmount;
    }
}

// Told once per call. The box comes last, when the meter is consistent again: ticks go on while it is
// open, and they find the clock held.
void ChargeMeter::warnOfMissingUnitLength() {
    if (!meter_.unitClockHeld || warnedThisCall_) {
        return;
    }
    warnedThisCall_ = true;
    dialogs_.message(
        missingUnitLengthText(library_.areaDesc(meter_.zoneIndex), library_.timeDesc(meter_.timeIndex)),
        kMissingUnitLengthCaption, platform::DialogIcon::Warning, platform::DialogButtons::Ok);
}

void ChargeMeter::showRemainingTime(Moment now) {
    if (meter_.unitClockHeld) {
        displays_.clearRemainingTime();
        return;
    }
    displays_.showRemainingTime(now);
}

void ChargeMeter::showOnlineTime(Moment now) {
    displays_.showOnlineTime(now);
}

} // namespace quendal::core
