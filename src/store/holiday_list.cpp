// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/holiday_list.h"

#include "base/text.h"
#include "store/date_text.h"
#include "store/regular_file.h"

namespace quendal::store {
namespace {

constexpr char kEndOfData = '\x1A'; // Ctrl-Z

void addLine(std::vector<std::string>& lines, std::string_view bytes) {
    lines.push_back(leftCharacters(decodeExternalText(bytes), kMaxTextLength));
}

std::vector<std::string> splitLines(std::string_view data) {
    data = withoutByteOrderMark(data);
    if (const std::size_t end = data.find(kEndOfData); end != std::string_view::npos) {
        data = data.substr(0, end);
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < data.size()) {
        const std::size_t end = data.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            addLine(lines, data.substr(start));
            break;
        }
        addLine(lines, data.substr(start, end - start));
        start = end + 1;
        if (data[end] == '\r' && start < data.size() && data[start] == '\n') {
            ++start;
        }
    }
    return lines;
}

} // namespace

HolidayFile readHolidayFile(const std::filesystem::path& file) {
    HolidayFile result;
    std::string content;
    result.state = readRegularFile(file, content);
    if (result.state != FileRead::Read) {
        return result;
    }
    result.lines = splitLines(content);
    return result;
}

std::string holidayDateText(std::string_view item) {
    return leftCharacters(item, kHolidayDateLength);
}

// The list comes in the German form (the one Quendal ships, and the one files from the original platform
// are in): under other regional settings a line that is no date in their form is read in that one too, so
// that a user whose desktop is English is not told at every start that the shipped list holds no date, and
// the tariff day is not left where it was.
std::optional<CalendarDate> readHolidayDate(std::string_view item, const platform::RegionalSettings& regional,
                                            int currentYear) {
    const std::string text = holidayDateText(item);
    if (std::optional<CalendarDate> date = parseShortDate(text, regional, currentYear)) {
        return date;
    }
    const platform::RegionalSettings german = platform::RegionalSettings::german();
    if (regional.dateOrder == german.dateOrder && regional.dateSeparator == german.dateSeparator) {
        return std::nullopt;
    }
    return parseShortDate(text, german, currentYear);
}

HolidayLookup lookUpHoliday(const std::vector<std::string>& items, const CalendarDate& date,
                            const platform::RegionalSettings& regional) {
    HolidayLookup lookup;
    for (const std::string& item : items) {
        if (item.empty()) {
            continue;
        }
        const std::optional<CalendarDate> listed = readHolidayDate(item, regional, date.year);
        if (!listed) {
            lookup.invalidItem = item;
            return lookup;
        }
        lookup.named = lookup.named || *listed == date;
    }
    return lookup;
}

std::string invalidHolidayDateText(std::string_view item) {
    return "'" + holidayDateText(item) + "' ist kein gültiges Datum";
}

} // namespace quendal::store
