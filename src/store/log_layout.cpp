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

// The fullwidth equals sign, which looks like "=" and, unlike it, does not end a key.
constexpr std::string_view kEqualsStandIn = "\xEF\xBC\x9D";

// The destination text as a key can hold it and the log's reader gives it back: a text that is not UTF-8
// taken as Windows-1252, each control character a blank (a line end would split the line, a Ctrl-Z at its
// end be dropped), each "=" the fullwidth one (the key would end at it), and cut to `room` characters,
// so that the " <" after it stays within the key.
std::string targetInKey(std::string_view targetText, std::size_t room) {
    std::string text = replaceControlCharacters(decodeExternalText(targetText));
    for (std::size_t at = text.find('='); at != std::string::npos; at = text.find('=', at)) {
        text.replace(at, 1, kEqualsStandIn);
    }
    return characterCount(text) > room ? leftCharacters(text, room) : text;
}

} // namespace

std::string logLineOf(const LogEntry& entry) {
    return entry.key + "=" + entry.value;
}

LogEntry logEntryOfLine(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return {std::string(line), ""};
    }
    return {std::string(line.substr(0, equals)), std::string(line.substr(equals + 1))};
}

std::string repeatText(std::string_view text, int n) {
    std::string result;
    for (int i = 0; i < n && characterCount(result) < kMaxTextLength; ++i) {
        result += text;
    }
    return characterCount(result) > kMaxTextLength ? leftCharacters(result, kMaxTextLength) : result;
}

std::string logEntryKey(LocalDateTime localStart, Duration duration, std::string_view targetText,
                        const platform::RegionalSettings& regional) {
    constexpr std::string_view kEnd = " <";
    std::string key = startText(localStart, regional) + " - " + durationText(duration, regional) + " -";
    const std::size_t used = characterCount(key) + kEnd.size();
    const std::string target = targetInKey(targetText, used < kLogKeyLimit ? kLogKeyLimit - used : 0);
    key += target;
    key += repeatText(" ", kLogTargetWidth - characters(target));
    key += kEnd;
    return key;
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
