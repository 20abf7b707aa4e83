// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The connection log's layout: a file in the initialisation-file format with one section, named by the
// column header, and one entry per line. A connection entry is
//     "dd.mm.yy hh:nn - <duration> -<target, padded to 21 characters> <" = "<currency><blanks> <amount>"
// (the "<" in column 50, under the header's), and a reset of the totals adds a separator entry, a summary
// entry "Summe vom ... bis ... (n Einheiten)<blanks up to 49 characters><" = "<currency> <blanks><total>"
// and a second separator. With German settings:
//     [Datum   Zeit  - Dauer    - Ziel der Verbindung  < Kosten]
//     19.12.96 14:03 - 00:05:23 - Mailbox              <=DM    1,38
//     =-----------------------------------------------------------=
//     Summe vom 01.11.96 bis 19.12.96 (115 Einheiten)  <=DM   13,80
//     =============================================================
// Lengths and padding count characters, not bytes. Every key is at most kLogKeyLimit characters; the
// values are whole.

#include "base/date_time.h"
#include "base/duration.h"
#include "platform/regional_settings.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace quendal::store {

// The section of every entry: three blanks after "Datum", two after "Zeit", four after "Dauer", two after
// "Verbindung".
inline constexpr std::string_view kLogSection = "Datum   Zeit  - Dauer    - Ziel der Verbindung  < Kosten";

// A key is cut to this many characters, as the profile functions of the original platform cut names.
inline constexpr std::size_t kLogKeyLimit = 127;
// The destination text and its padding in a connection entry's key.
inline constexpr int kLogTargetWidth = 21;
// The summary text and its padding in the summary's key.
inline constexpr int kLogSummaryWidth = 49;
// The amount texts of the values are padded towards this many characters.
inline constexpr int kLogAmountWidth = 7;
// The column of the "<" that ends the key of a connection entry whose destination fits, and of the
// summary (1 for the first character of the line).
inline constexpr int kLogMarkColumn = 50;

// One entry of the log: its key and its value, which the profile functions write as the line
// key "=" value. The keys and values of the layout hold no line ends, and no key has blanks at its ends.
struct LogEntry {
    std::string key;
    std::string value;
};
// The line that the entry is written as.
std::string logLineOf(const LogEntry& entry);
// The entry that writes `line`: the key before its first "=", the value after it. (A separator's line
// gives an empty key, which writes the same line and, like the separator's key, is never found again.)
LogEntry logEntryOfLine(std::string_view line);

// `text` repeated n times: empty when n is 0 or less, at most 255 characters.
std::string repeatText(std::string_view text, int n);

// The key of a connection entry: its start (local time) as "dd.mm.yy hh:nn", " - ", its duration, " -",
// the destination text (which begins with a blank) padded with blanks to 21 characters, and " <". The
// destination is laid so that the log's reader gives back every entry the writer writes: a text that is
// not UTF-8 is taken as Windows-1252, each control character becomes a blank, each "=" (at which the key
// would end) the fullwidth "＝" (U+FF1D), and a destination too long for the key's 127 characters is cut
// so that " <" still ends the key (97 characters after its leading blank, with the German settings). The
// duration is the time of day of `duration` (the part below 24 hours; a negative one counts as 0) in the
// long time format of the regional settings, always on the 24-hour clock: a duration is no time of day,
// and "12:05:23 AM" would read as twelve hours. The ":" between hour and minute of the start is the
// regional time separator.
std::string logEntryKey(LocalDateTime localStart, Duration duration, std::string_view targetText,
                        const platform::RegionalSettings& regional);
// The value of a connection entry: the currency text, blanks for an amount text of fewer than 7
// characters, one blank and the amount text ("DM    1,38").
std::string logEntryValue(std::string_view currency, std::string_view amountText);

// The two separator entries of a reset, each with an empty value: the lines "=" + 59 "-" + "=" and 61
// "=". Their keys begin with "=", so that a reader of the format never finds them again and every reset
// adds its lines anew.
std::string logFirstSeparatorKey();
std::string logSecondSeparatorKey();
// The summary's key: "Summe vom <since> bis <today as dd.mm.yy> (<units> Einheiten)", blanks up to 49
// characters, "<".
std::string logSummaryKey(std::string_view sinceText, LocalDateTime localToday, std::string_view unitsText);
// The summary's value, laid out as a connection entry's, so that the total stands under the amounts: the
// currency text, one blank, blanks for a total text of fewer than 7 characters, and the total text
// ("DM   13,80").
std::string logSummaryValue(std::string_view currency, std::string_view totalText);

} // namespace quendal::store
