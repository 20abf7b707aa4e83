// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The holiday list FEIERTAG.LST: one holiday per line, its date in the first ten characters in the
// user's short date format, the rest of the line free text (the holiday's name).

#include "base/date_time.h"
#include "platform/regional_settings.h"
#include "store/regular_file.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendal::store {

inline constexpr std::size_t kHolidayDateLength = 10; // characters of an item that hold its date

// Shown when the holiday list is missing, and when it exists but cannot be read.
inline constexpr std::string_view kHolidayFileMissingText =
    "Die Datei FEIERTAG.LST wurde nicht\r\nim Quendal-Verzeichnis gefunden.\r\nBei der Gebührenrechnung "
    "können darum\r\nkeine Feiertage berücksichtigt werden";
inline constexpr std::string_view kHolidayFileUnreadableText =
    "Die Datei FEIERTAG.LST im Quendal-Verzeichnis\r\nkann nicht gelesen werden.\r\nBei der "
    "Gebührenrechnung können darum\r\nkeine Feiertage berücksichtigt werden";

struct HolidayFile {
    using State = FileRead; // Read: lines holds the file's lines
    State state = State::Missing;
    std::vector<std::string> lines;
};

// The lines of the holiday file, in file order. A line ends at CR LF, at a CR alone or at an LF alone; a
// Ctrl-Z (code 26) ends the data, and a last line without a line end counts too. A UTF-8 byte order mark
// at the start is dropped. A line that is not valid UTF-8 is taken as Windows-1252, and a line keeps at
// most its first 255 characters. Empty lines are kept as empty items. Unreadable: a file whose
// permissions forbid reading, an error while reading, and anything that is no regular file (a directory,
// a FIFO, a device); the file is opened without blocking and a FIFO or device is never read, so this
// never waits for a writer.
HolidayFile readHolidayFile(const std::filesystem::path& file);

// The part of an item that holds its date: its first ten characters, the whole item if it is shorter.
std::string holidayDateText(std::string_view item);

// The date of an item, read from holidayDateText in the short date format (store/date_text.h): a date of
// day and month alone lies in currentYear, so that it marks the same day every year. Nothing when the
// text is no valid date.
std::optional<CalendarDate> readHolidayDate(std::string_view item, const platform::RegionalSettings& regional,
                                            int currentYear);

// Whether an item of the list names the date; every item is read, also after one that names it, so that
// the first item that is no date is found whatever stands before it.
struct HolidayLookup {
    bool named = false;
    std::optional<std::string> invalidItem; // the first item that is no date
};
HolidayLookup lookUpHoliday(const std::vector<std::string>& items, const CalendarDate& date,
                            const platform::RegionalSettings& regional);

// "'<the item's date text>' ist kein gültiges Datum".
std::string invalidHolidayDateText(std::string_view item);

} // namespace quendal::store
