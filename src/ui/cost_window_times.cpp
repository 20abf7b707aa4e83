// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost window's running times and tariff names.

#include "ui/cost_window.h"
#include "ui/display_format.h"

namespace quendal::ui {
namespace {

// The text of a running time, made only when its seconds differ from those last written or the label
// shows another text meanwhile (cleared at the end of a call): the tick runs several times a second.
template <typename MakeText>
void showSeconds(Label& label, std::int64_t seconds, std::optional<std::int64_t>& shownSeconds,
                 std::string& shownText, MakeText makeText) {
    if (seconds == shownSeconds && label.text() == shownText) {
        return;
    }
    shownSeconds = seconds;
    shownText = makeText();
    label.setText(shownText);
}

} // namespace

void CostWindow::showRemainingTime(const MeterState& meter, Moment now) {
    const std::int64_t seconds = secondsLeftShown(meter.nextUnitTime - now);
    showSeconds(RestZeitLabel, seconds, remainingTimeShown_.seconds, remainingTimeShown_.text,
                [seconds] { return std::to_string(seconds) + " s"; });
}

void CostWindow::showOnlineTime(const MeterState& meter, Moment now) {
    const Duration duration = now - meter.startTime;
    const TimeOfDay shown = timeOfDayOf(duration);
    showSeconds(Onlinetimelabel, (shown.hour * 60 + shown.minute) * 60 + shown.second,
                onlineTimeShown_.seconds, onlineTimeShown_.text,
                [duration] { return formatDuration(duration); });
}

void CostWindow::showTariffTime(std::string_view timeDesc) {
    Tariflabel.setText(std::string(timeDesc));
}

void CostWindow::showTariffArea(std::string_view areaDesc) {
    ZonenLabel.setText(std::string(areaDesc));
}

} // namespace quendal::ui
