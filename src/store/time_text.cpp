// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/time_text.h"

#include "base/text.h"

#include <array>
#include <charconv>

namespace quendal::store {
namespace {

// Removes a morning or afternoon marker at either end of the text; tells which one it was.
enum class Marker { None, Morning, Afternoon };
// Shortens the caller's view in place when a marker is found, so parsing goes on with the bare
// digits. The end of the text is tried before its start, and the morning marker before the
// afternoon one.
Marker takeMarker(std::string_view& text, const platform::RegionalSettings& regional) {
    const auto take = [&text](const std::string& marker) {
        // An empty marker would match every text and make it a morning time. The length test keeps
        // the subtraction below from wrapping around, which would make substr throw.
        if (marker.empty() || text.size() < marker.size()) {
            return false;
        }
        if (equalsIgnoringCase(text.substr(text.size() - marker.size()), marker)) {
            text = trimBlanks(text.substr(0, text.size() - marker.size()));
            return true;
        }
        if (equalsIgnoringCase(text.substr(0, marker.size()), marker)) {
            text = trimBlanks(text.substr(marker.size()));
            return true;
        }
        return false;
    };
    if (take(regional.amMarker)) {
        return Marker::Morning;
    }
    if (take(regional.pmMarker)) {
        return Marker::Afternoon;
    }
    return Marker::None;
}

} // namespace

std::string formatLongTime(Duration sinceMidnight, const platform::RegionalSettings& regional) {
    // Clamping to 0 keeps the remainders below from going negative.
    const long long totalSeconds =
        sinceMidnight > Duration::zero()
            ? std::chrono::floor<std::chrono::seconds>(sinceMidnight).count() // drop the fraction of a second
            : 0;
    // 90061 seconds are 25 hours, 1 minute and 1 second; the remainders give hour 1, minute 1,
    // second 1.
    const int hour = static_cast<int>(totalSeconds / 3600 % 24);
    const int minute = static_cast<int>(totalSeconds / 60 % 60);
    const int second = static_cast<int>(totalSeconds % 60);
    int shownHour = hour;
    if (regional.twelveHourClock) {
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        shownHour = hour % 12 == 0 ? 12 : hour % 12;
    }
    std::string text = regional.hourLeadingZero ? twoDigits(shownHour) : std::to_string(shownHour);
    text += regional.timeSeparator;
    text += twoDigits(minute);
    text += regional.timeSeparator;
    text += twoDigits(second);
    if (regional.twelveHourClock) {
        // The marker depends on the 24-hour value, because midnight and noon look alike in
        // shownHour.
        const std::string& marker = hour < 12 ? regional.amMarker : regional.pmMarker;
        if (!marker.empty()) {
            text += ' ';
            text += marker;
        }
    }
    return text;
}

std::optional<Duration> parseTime(std::string_view text, const platform::RegionalSettings& regional) {
    text = trimBlanks(text);
    const Marker marker = takeMarker(text, regional);
    std::array<int, 3> parts{};
    std::size_t count = 0;
    while (true) {
        const std::size_t separator = text.find(regional.timeSeparator);
        // Without a further separator, substr takes the whole remainder, which is the last part.
        const std::string_view part = trimBlanks(text.substr(0, separator));
        int value = 0;
        const auto [last, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Checking count before the store keeps a fourth part, as in "1:2:3:4", from being written
        // past the array. An empty part, as after the last separator in "12:30:", is refused too.
        if (part.empty() || error != std::errc() || last != part.data() + part.size() || value < 0 ||
            count == parts.size()) {
            return std::nullopt;
        }
        parts[count++] = value;
        if (separator == std::string_view::npos) {
            break;
        }
        text.remove_prefix(separator + 1);
    }
    // A lone number such as "7" is no time; only the seconds may be left out.
    if (count < 2) {
        return std::nullopt;
    }
    int hour = parts[0];
    const int minute = parts[1];
    const int second = count == 3 ? parts[2] : 0;
    if (marker != Marker::None) {
        // With a marker, the hour must be one a 12-hour clock shows, so 0 and 13 are refused.
        if (hour < 1 || hour > 12) {
            return std::nullopt;
        }
        // The remainder turns 12 into 0 before the afternoon offset is added: 12 in the morning
        // gives 0, 12 in the afternoon 12, and 3 in the afternoon 15.
        hour = hour % 12 + (marker == Marker::Afternoon ? 12 : 0);
    }
    if (hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return encodeTime(hour, minute, second);
}

std::string formatDateDdMmYy(LocalDateTime moment) {
    const CalendarDate date = decodeDate(moment);
    // The century is lost: 2005 ends in "05", just as 1905 would.
    return twoDigits(date.day) + "." + twoDigits(date.month) + "." + twoDigits(date.year % 100);
}

} // namespace quendal::store
