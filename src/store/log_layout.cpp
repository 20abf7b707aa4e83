// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/log_layout.h"

#include "base/text.h"
#include "store/time_text.h"

namespace quendal::store {
namespace {

int characters(std::string_view text) {
    return static_cast<int>(characterCount(text));
}

std::string limitedKey(std::string key) {
    if (characterCount(key) > kLogKeyLimit) {
        return leftCharacters(key, kLogKeyLimit);
    }
    return key;
}

// "dd.mm.yy hh:nn" of the start, the time separator between hour and minute.
std::string startText(LocalDateTime localStart, const platform::RegionalSettings& regional) {
    const TimeOfDay time = decodeTime(localStart);
    std::string text = formatDateDdMmYy(localStart) + " " + twoDigits(time.hour);
    text += regional.timeSeparator;
    text += twoDigits(time.minute);
    return text;
}

std::string durationText(Duration duration, const platform::RegionalSettings& regional) {
    platform::RegionalSettings twentyFourHours = regional;
    twentyFourHours.twelveHourClock = false;
    return formatLongTime(duration, twentyFourHours);
}

} // namespace

std::string repeatText(std::string_view text, int n) {
    std::string result;
    for (int i = 0; i < n && characterCount(result) < kMaxTextLength; ++i) {
        result += text;
    }
    return characterCount(result) > kMaxTextLength ? leftCharacters(result, kMaxTextLength) : result;
}

std::string logEntryKey(LocalDateTime localStart, Duration duration, std::string_view targetText,
                        const platform::RegionalSettings& regional) {
    std::string key = startText(localStart, regional) + " - " + durationText(duration, regional) + " -";
    key += targetText;
    key += repeatText(" ", kLogTargetWidth - characters(targetText));
    key += " <";
    return limitedKey(std::move(key));
}

std::string logEntryValue(std::string_view currency, std::string_view amountText) {
    std::string value(currency);
    value += repeatText(" ", kLogAmountWidth - characters(amountText));
    value += ' ';
    value += amountText;
    return value;
}

std::string logFirstSeparatorKey() {
    return "=" + repeatText("-", 59);
}

std::string logSecondSeparatorKey() {
    return repeatText("=", 60);
}

std::string logSummaryKey(std::string_view sinceText, LocalDateTime localToday, std::string_view unitsText) {
    std::string summary = "Summe vom ";
    summary += sinceText;
    summary += " bis " + formatDateDdMmYy(localToday) + " (";
    summary += unitsText;
    summary += " Einheiten)";
    summary += repeatText(" ", kLogSummaryWidth - characters(summary));
    summary += '<';
    return limitedKey(std::move(summary));
}

std::string logSummaryValue(std::string_view currency, std::string_view totalText) {
    return logEntryValue(currency, totalText);
}

} // namespace quendal::store
