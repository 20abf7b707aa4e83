// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/log_reader.h"

#include "base/text.h"
#include "store/file_lines.h"
#include "store/log_layout.h"
#include "store/profile_format.h"
#include "store/time_text.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quendal::store {
namespace {

using profile::detail::lineText;
using profile::detail::sectionNameOf;
using profile::detail::trimLineEdges;
using profile::detail::unquote;

constexpr std::string_view kSummaryStart = "Summe vom ";
// "dd.mm.yy hh:nn - ": the start of a connection entry's key, before its duration.
constexpr std::size_t kStartLength = 17;
// More digits than this before the decimal comma cannot be an amount of the meter.
constexpr std::size_t kMaxAmountDigits = 15;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A blank or Ctrl-Z, which trimLineEdges takes from either end of a line.
bool isLineEdgeBlank(char c) {
    return c == ' ' || c == '\t' || c == '\x1A';
}

// Two digits at text[at] as a number, -1 when they are not two digits.
int twoDigitsAt(std::string_view text, std::size_t at) {
    if (at + 2 > text.size() || !isDigit(text[at]) || !isDigit(text[at + 1])) {
        return -1;
    }
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// "=---...---=" or "===...===": the lines a reset of the totals writes around its summary.
bool isSeparatorLine(std::string_view text) {
    if (text.size() < 2 || text.front() != '=' || text.back() != '=') {
        return false;
    }
    const std::string_view inner = text.substr(1, text.size() - 2);
    return inner.find_first_not_of('-') == std::string_view::npos ||
           inner.find_first_not_of('=') == std::string_view::npos;
}

// "1,38", "-0,05", "12345,00": the amount text of the meter, in hundredths.
std::optional<std::int64_t> parseAmount(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative) {
        text.remove_prefix(1);
    }
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos || comma == 0 || comma > kMaxAmountDigits ||
        text.size() != comma + 3) {
        return std::nullopt;
    }
    std::int64_t amount = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == comma) {
            continue;
        }
        if (!isDigit(text[i])) {
            return std::nullopt;
        }
        amount = amount * 10 + (text[i] - '0');
    }
    return negative ? -amount : amount;
}

// Whether a morning or afternoon marker could be found at an end of a duration of digits and separators:
// only a marker made of such characters could.
bool markerMayMatchDigits(const std::string& marker, char separator) {
    return !marker.empty() && std::all_of(marker.begin(), marker.end(), [separator](char c) {
        return isDigit(c) || c == ':' || c == separator;
    });
}

// What twoDigitDuration found besides a number of seconds.
constexpr int kOtherShape = -2; // not this shape: parseTime reads it
constexpr int kNoDuration = -1; // this shape, but no time of day

// "hh:mm:ss" with two digits each, as the log's writer lays every duration: read without parseTime, with
// its result (the regional separator or the German one between the fields).
int twoDigitDuration(std::string_view text, const platform::RegionalSettings& regional) {
    if (text.size() != 8 || (text[2] != regional.timeSeparator && text[2] != ':') || text[5] != text[2] ||
        markerMayMatchDigits(regional.amMarker, regional.timeSeparator) ||
        markerMayMatchDigits(regional.pmMarker, regional.timeSeparator)) {
        return kOtherShape;
    }
    const int hour = twoDigitsAt(text, 0);
    const int minute = twoDigitsAt(text, 3);
    const int second = twoDigitsAt(text, 6);
    if (hour < 0 || minute < 0 || second < 0) {
        return kOtherShape;
    }
    return hour > 23 || minute > 59 || second > 59 ? kNoDuration : hour * 3600 + minute * 60 + second;
}

std::optional<int> parseDuration(std::string_view text, const platform::RegionalSettings& regional) {
    if (const int laid = twoDigitDuration(text, regional); laid != kOtherShape) {
        return laid == kNoDuration ? std::nullopt : std::optional<int>(laid);
    }
    std::optional<Duration> time = parseTime(text, regional);
    if (!time) {
        time = parseTime(text, platform::RegionalSettings::german());
    }
    if (!time) {
        return std::nullopt;
    }
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(*time).count());
}

// The position after the last blank or tab of the text, 0 without one.
std::size_t afterLastBlank(std::string_view text) {
    std::size_t at = text.size();
    while (at > 0 && text[at - 1] != ' ' && text[at - 1] != '\t') {
        --at;
    }
    return at;
}

// The key "dd.mm.yy hh:nn - <duration> -<target><blanks> <" and the value "<currency><blanks> <amount>".
bool readConnection(std::string_view key, std::string_view value, const platform::RegionalSettings& regional,
                    LoggedCall& call) {
    const int day = twoDigitsAt(key, 0);
    const int month = twoDigitsAt(key, 3);
    const int year = twoDigitsAt(key, 6);
    const int hour = twoDigitsAt(key, 9);
    const int minute = twoDigitsAt(key, 12);
    // The separator of hour and minute is the regional time separator of the writer.
    if (key.size() <= kStartLength || key[2] != '.' || key[5] != '.' || key[8] != ' ' || isDigit(key[11]) ||
        key[11] == ' ' || key[14] != ' ' || key[15] != '-' || key[16] != ' ' || key.back() != '<' ||
        day < 0 || month < 0 || year < 0 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        !isValidDate(yearOfTwoDigits(year), month, day)) {
        return false;
    }
    const std::string_view rest = key.substr(kStartLength, key.size() - kStartLength - 1);
    const std::size_t dash = rest.find(" -");
    if (dash == std::string_view::npos) {
        return false;
    }
    const std::optional<int> duration = parseDuration(rest.substr(0, dash), regional);
    value = trimLineEdges(unquote(value));
    const std::size_t amountStart = afterLastBlank(value);
    const std::optional<std::int64_t> amount = parseAmount(value.substr(amountStart));
    if (!duration || !amount) {
        return false;
    }
    call.date = {yearOfTwoDigits(year), month, day};
    call.hour = hour;
    call.minute = minute;
    call.durationSeconds = *duration;
    call.destination.assign(trimLineEdges(rest.substr(dash + 2)));
    call.amount = *amount;
    call.currency.assign(loggedCurrency(value.substr(0, amountStart)));
    return true;
}

// The amount at the end of data[valueBegin, valueEnd), after its last blank or tab, read from its end as
// parseAmount reads it from its start; amountStart is where it begins.
std::optional<std::int64_t> laidAmountBefore(const char* data, std::size_t valueBegin, std::size_t valueEnd,
                                             std::size_t& amountStart) {
    if (valueEnd - valueBegin < 4 || data[valueEnd - 3] != ',' || !isDigit(data[valueEnd - 2]) ||
        !isDigit(data[valueEnd - 1])) {
        return std::nullopt;
    }
    std::int64_t amount = (data[valueEnd - 2] - '0') * 10 + (data[valueEnd - 1] - '0');
    std::int64_t unit = 100;
    std::size_t at = valueEnd - 3;
    while (at > valueBegin && isDigit(data[at - 1]) && valueEnd - 3 - at < kMaxAmountDigits) {
        --at;
        amount += (data[at] - '0') * unit;
        unit *= 10;
    }
    const bool negative = at > valueBegin && data[at - 1] == '-';
    const std::size_t start = negative ? at - 1 : at;
    if (at == valueEnd - 3 || (start > valueBegin && data[start - 1] != ' ' && data[start - 1] != '\t')) {
        return std::nullopt;
    }
    amountStart = start;
    return negative ? -amount : amount;
}

// The end of data[begin, end) without the blanks at its end: the padding of a destination or a currency,
// its blanks counted eight at a time. data is the line's start, so the eight bytes before end may reach
// before begin, where no blank is counted.
std::size_t endBeforeBlanks(const char* data, std::size_t begin, std::size_t end) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kEightBlanks = 0x2020202020202020ULL;
        while (end > begin && end >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, data + end - 8, sizeof word);
            const std::uint64_t others = word ^ kEightBlanks;
            // The last byte is the highest: the zero bytes above the highest other one are blanks.
            const std::size_t blanks = std::min<std::size_t>(
                others == 0 ? 8 : static_cast<std::size_t>(std::countl_zero(others)) / 8, end - begin);
            end -= blanks;
            if (blanks < 8) {
                break;
            }
        }
    }
    // Tabs and Ctrl-Z.
    while (end > begin && isLineEdgeBlank(data[end - 1])) {
        --end;
    }
    return end;
}

// The first "=" of the line at or after `from`, the line's size when there is none: sixteen bytes at a
// time, inline (a memchr called for each line cost more than the search on its few tens of bytes).
std::size_t firstEqualsSign(std::string_view line, std::size_t from) {
    const char* data = line.data();
    std::size_t at = from;
#if defined(__SSE2__)
    const __m128i equalsSigns = _mm_set1_epi8('=');
    for (; at + 16 <= line.size(); at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        if (const int marks = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, equalsSigns)); marks != 0) {
            return at + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(marks)));
        }
    }
#endif
    while (at < line.size() && data[at] != '=') {
        ++at;
    }
    return at;
}

// The text in place of the string's, in its room: an append to the emptied string, which costs less than
// assign for a text of a few bytes.
void assignText(std::string& to, std::string_view text) {
    to.clear();
    to.append(text);
}

// The fixed part of a connection entry as the log's writer lays it, "dd.mm.yy hh:nn - hh:mm:ss -": the
// destination follows at kLaidDestination.
constexpr std::size_t kLaidDestination = 27;

// A connection entry read from its bytes in one pass, for a line as the log's writer lays it (the start
// and the duration in two-digit fields, no blanks before the date, no quoted value; UTF-8 or
// Windows-1252): true with the call when the line is such an entry, with the result readLogLine gives for
// it; false for any other line, which readLogLine then reads. Most lines of a log are such entries.
bool readLaidEntry(std::string_view b, const platform::RegionalSettings& regional, bool markersMayMatch,
                   LoggedCall& call) {
    if (b.size() <= kLaidDestination + 2 || markersMayMatch) {
        return false;
    }
    // The two-digit fields, each read without a check of its own: one test for all of them after.
    const char* data = b.data();
    unsigned notDigits = 0;
    const auto twoDigits = [data, &notDigits](std::size_t at) {
        const unsigned tens = static_cast<unsigned char>(data[at]) - unsigned{'0'};
        const unsigned ones = static_cast<unsigned char>(data[at + 1]) - unsigned{'0'};
        notDigits |= static_cast<unsigned>(tens > 9) | static_cast<unsigned>(ones > 9);
        return static_cast<int>(tens * 10 + ones);
    };
    const int day = twoDigits(0);
    const int month = twoDigits(3);
    const int year = twoDigits(6);
    const int hour = twoDigits(9);
    const int minute = twoDigits(12);
    const int durationHours = twoDigits(17);
    const int durationMinutes = twoDigits(20);
    const int durationSeconds = twoDigits(23);
    const char separator = b[19];
    // Days 1 to 28 are in every month; only a later one needs the calendar.
    if (notDigits != 0 || hour > 23 || minute > 59 || durationHours > 23 || durationMinutes > 59 ||
        durationSeconds > 59 || b[2] != '.' || b[5] != '.' || b[8] != ' ' || isDigit(b[11]) || b[11] == ' ' ||
        b[11] == '=' || static_cast<unsigned char>(b[11]) >= 0x80 || b[14] != ' ' || b[15] != '-' ||
        b[16] != ' ' || static_cast<unsigned char>(separator) >= 0x80 || separator == '=' ||
        (separator != regional.timeSeparator && separator != ':') || b[22] != separator || b[25] != ' ' ||
        b[26] != '-' || month < 1 || month > 12 || day < 1 ||
        (day > 28 && !isValidDate(yearOfTwoDigits(year), month, day))) {
        return false;
    }
    // Positions into the line rather than views of views: this runs for nearly every line of a log.
    const std::size_t size = b.size();
    const std::size_t equals = firstEqualsSign(b, kLaidDestination);
    if (equals == size) {
        return false;
    }
    std::size_t keyEnd = equals; // no blank before the date
    while (keyEnd > kLaidDestination && isLineEdgeBlank(data[keyEnd - 1])) {
        --keyEnd;
    }
    std::size_t valueBegin = equals + 1;
    std::size_t valueEnd = size;
    while (valueEnd > valueBegin && isLineEdgeBlank(data[valueEnd - 1])) {
        --valueEnd;
    }
    while (valueBegin < valueEnd && isLineEdgeBlank(data[valueBegin])) {
        ++valueBegin;
    }
    if (keyEnd <= kLaidDestination || data[keyEnd - 1] != '<' ||
        (valueBegin < valueEnd && (data[valueBegin] == '"' || data[valueBegin] == '\''))) {
        return false;
    }
    std::size_t amountStart = 0;
    const std::optional<std::int64_t> amount = laidAmountBefore(data, valueBegin, valueEnd, amountStart);
    if (!amount) {
        return false;
    }
    const std::size_t destinationEnd = endBeforeBlanks(data, kLaidDestination, keyEnd - 1);
    std::size_t destinationBegin = kLaidDestination;
    while (destinationBegin < destinationEnd && isLineEdgeBlank(data[destinationBegin])) {
        ++destinationBegin;
    }
    const std::size_t currencyEnd = endBeforeBlanks(data, valueBegin, amountStart);
    // The date in one copy: a reader of the call that loads the year and the month at once gets them
    // from one store rather than waiting for two.
    const CalendarDate date{yearOfTwoDigits(year), month, day};
    std::memcpy(&call.date, &date, sizeof date);
    call.hour = hour;
    call.minute = minute;
    call.durationSeconds = durationHours * 3600 + durationMinutes * 60 + durationSeconds;
    const std::string_view destination(data + destinationBegin, destinationEnd - destinationBegin);
    const std::string_view currency(data + valueBegin, currencyEnd - valueBegin);
    // A line that is not UTF-8 is Windows-1252 throughout, as lineText takes it; its ASCII bytes, the
    // only ones looked at here, stay what they are, so only the texts taken from it are decoded. Every
    // byte outside the destination and the currency has been found to be ASCII, so the line is UTF-8
    // when these two are; most lines are ASCII from the destination to the currency, told in one look.
    if (isAsciiText(std::string_view(data + destinationBegin, currencyEnd - destinationBegin)) ||
        (isValidUtf8(destination) && isValidUtf8(currency))) {
        if (!sameShortText(call.destination, destination)) {
            assignText(call.destination, destination);
        }
        if (!sameShortText(call.currency, currency)) {
            assignText(call.currency, currency);
        }
    } else {
        call.destination.clear();
        appendWindows1252AsUtf8(call.destination, destination);
        call.currency.clear();
        appendWindows1252AsUtf8(call.currency, currency);
    }
    call.amount = *amount;
    return true;
}

} // namespace

std::string_view loggedCurrency(std::string_view currencyDesc) {
    return trimLineEdges(currencyDesc);
}

int yearOfTwoDigits(int twoDigitYear) {
    return twoDigitYear >= 80 ? 1900 + twoDigitYear : 2000 + twoDigitYear;
}

LogLineKind readLogLine(std::string_view line, const platform::RegionalSettings& regional, LoggedCall& call) {
    const std::string_view text = trimLineEdges(line);
    // What kindOf tells, with the "=" it looks for found once.
    if (text.empty() || text.front() == ';') {
        return LogLineKind::Empty;
    }
    if (text.front() == '[') {
        return equalsIgnoringCase(trimLineEdges(sectionNameOf(text)), kLogSection)
                   ? LogLineKind::Section
                   : LogLineKind::OtherSection;
    }
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        return LogLineKind::Unreadable;
    }
    const std::string_view key = trimLineEdges(text.substr(0, equals));
    if (key.empty()) {
        return isSeparatorLine(text) ? LogLineKind::Separator : LogLineKind::Unreadable;
    }
    if (key.starts_with(kSummaryStart)) {
        return LogLineKind::Summary;
    }
    return readConnection(key, text.substr(equals + 1), regional, call) ? LogLineKind::Connection
                                                                        : LogLineKind::Unreadable;
}

void SkippedLines::add(std::size_t line) {
    if (first.size() < kNamed) {
        first.push_back(line);
    }
    ++count;
}

namespace {

// The first bytes of the connection entries of one month, "dd.mm.yy": the month and the year's two digits.
struct MonthOfEntries {
    char month[2];
    char year[2];
    bool possible; // false for a year whose two digits name another one
};

MonthOfEntries monthOfEntries(int year, int month) {
    const int twoDigitYear = ((year % 100) + 100) % 100;
    return {{static_cast<char>('0' + month / 10 % 10), static_cast<char>('0' + month % 10)},
            {static_cast<char>('0' + twoDigitYear / 10), static_cast<char>('0' + twoDigitYear % 10)},
            month >= 1 && month <= 12 && yearOfTwoDigits(twoDigitYear) == year};
}

// Whether a line (its bytes, before decoding) needs to be read when only the calls of `month` are wanted:
// a section line, since it tells which lines are the log's, or an entry that begins with that month's date.
bool mayHoldMonth(std::string_view bytes, const MonthOfEntries& month) {
    std::size_t at = 0;
    while (at < bytes.size() && isLineEdgeBlank(bytes[at])) {
        ++at;
    }
    if (at < bytes.size() && bytes[at] == '[') {
        return true;
    }
    return month.possible && bytes.size() >= at + 8 && bytes[at + 3] == month.month[0] &&
           bytes[at + 4] == month.month[1] && bytes[at + 6] == month.year[0] &&
           bytes[at + 7] == month.year[1];
}

LogRead readLines(const std::filesystem::path& file, const platform::RegionalSettings& regional,
                  CallSink onCall, const MonthOfEntries* month) {
    LogRead read;
    FileLines lines;
    read.state = lines.open(file);
    if (read.state != FileRead::Read) {
        return read;
    }
    const bool markersMayMatch = markerMayMatchDigits(regional.amMarker, regional.timeSeparator) ||
                                 markerMayMatchDigits(regional.pmMarker, regional.timeSeparator);
    bool inLogSection = false;
    std::size_t number = 0;
    LoggedCall call;
    std::string storage;
    std::string_view bytes;
    while (lines.next(bytes)) {
        ++number;
        if (number == 1) {
            bytes = withoutByteOrderMark(bytes);
        }
        if (month != nullptr && !mayHoldMonth(bytes, *month)) {
            continue;
        }
        const LogLineKind kind = readLaidEntry(bytes, regional, markersMayMatch, call)
                                     ? LogLineKind::Connection
                                     : readLogLine(lineText(bytes, storage), regional, call);
        if (kind == LogLineKind::Section || kind == LogLineKind::OtherSection) {
            inLogSection = kind == LogLineKind::Section;
        }
        if (kind == LogLineKind::OtherSection || kind == LogLineKind::Unreadable ||
            (!inLogSection && kind != LogLineKind::Empty)) {
            read.skipped.add(number);
        } else if (kind == LogLineKind::Connection) {
            call.line = number;
            onCall(call);
        }
    }
    if (lines.failed()) {
        read.state = FileRead::Unreadable;
    }
    return read;
}

} // namespace

LogRead readLogCalls(const std::filesystem::path& file, const platform::RegionalSettings& regional,
                     CallSink onCall) {
    return readLines(file, regional, onCall, nullptr);
}

LogRead readLogCallsOfMonth(const std::filesystem::path& file, const platform::RegionalSettings& regional,
                            int year, int month, CallSink onCall) {
    const MonthOfEntries entries = monthOfEntries(year, month);
    return readLines(file, regional, onCall, &entries);
}

ConnectionLog readConnectionLog(const std::filesystem::path& file,
                                const platform::RegionalSettings& regional) {
    ConnectionLog log;
    LogRead read =
        readLogCalls(file, regional, [&log](const LoggedCall& call) { log.calls.push_back(call); });
    log.state = read.state;
    log.skipped = std::move(read.skipped);
    if (log.state != FileRead::Read) {
        log.calls.clear();
    }
    return log;
}

} // namespace quendal::store
