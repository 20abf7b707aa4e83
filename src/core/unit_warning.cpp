// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/unit_warning.h"

#include "core/charge_alert_texts.h"

namespace quendal::core {
namespace {

constexpr std::int16_t kHighestLead = 60;

} // namespace

int readWarnBeforeUnit(const store::SettingsFile& file) {
    return file.readBoundedInteger("Options", "WarnBeforeUnit", 0, 0, kHighestLead);
}

void UnitWarning::followUnitClock(Moment now) {
    if (leadSeconds_ <= 0) {
        return;
    }
    const Duration left = meter_.nextUnitTime - now;
    if (warnable(left)) {
        warn(left);
    }
}

// The time left is counted as the remaining time shows it, in whole seconds plus one: the warning comes when
// RestZeitLabel first reads the lead ("5 s" for 4.0 to 4.999 s left). A unit that is due already (a tick
// came late) begins at the next tick: a warning would come too late.
bool UnitWarning::warnable(Duration left) const {
    return !warnedThisUnit_ && !meter_.unitClockHeld && charge_.unitLength() > 2 * 100 * leadSeconds_ &&
           left > Duration::zero() && left < std::chrono::seconds(leadSeconds_);
}

// The notification goes when the unit begins.
void UnitWarning::warn(Duration left) {
    warnedThisUnit_ = true;
    remainingTime_.setWarning(true);
    const std::int64_t seconds = secondsLeftShown(left);
    const std::string area = library_.loaded() ? library_.areaDesc(meter_.zoneIndex) : std::string();
    notifier_.notify(kUnitWarningTag,
                     {unitWarningSummary(seconds),
                      unitWarningBody(area, meter_.currencyDesc, meter_.currentAmount),
                      static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count())});
}

void UnitWarning::unitBegun() {
    warnedThisUnit_ = false;
    remainingTime_.setWarning(false);
}

void UnitWarning::callEnded() {
    warnedThisUnit_ = false;
    remainingTime_.setWarning(false);
}

} // namespace quendal::core
