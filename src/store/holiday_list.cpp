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

std::optional<CalendarDate> readHolidayDate(std::string_view item, const platform::RegionalSettings& regional,
                                            int currentYear) {
    return parseShortDate(holidayDateText(item), regional, currentYear);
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
