// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/log_reader.h"

#include "base/text.h"
#include "store/log_layout.h"
#include "store/profile_format.h"
#include "store/time_text.h"

namespace quendal::store {
namespace {

using profile::detail::kindOf;
using profile::detail::LineKind;
using profile::detail::LineScanner;
using profile::detail::LineSpan;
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

std::optional<int> parseDuration(std::string_view text, const platform::RegionalSettings& regional) {
    std::optional<Duration> time = parseTime(text, regional);
    if (!time) {
        time = parseTime(text, platform::RegionalSettings::german());
    }
    if (!time) {
        return std::nullopt;
    }
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(*time).count());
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
        key[11] == ' ' || key.substr(14, 3) != " - " || key.back() != '<' || day < 0 || month < 0 ||
        year < 0 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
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
    const std::size_t amountStart = value.find_last_of(" \t") + 1; // 0 without a blank
    const std::optional<std::int64_t> amount = parseAmount(value.substr(amountStart));
    if (!duration || !amount) {
        return false;
    }
    call.date = {yearOfTwoDigits(year), month, day};
    call.hour = hour;
    call.minute = minute;
    call.durationSeconds = *duration;
    call.destination = std::string(trimLineEdges(rest.substr(dash + 2)));
    call.amount = *amount;
    call.currency = std::string(loggedCurrency(value.substr(0, amountStart)));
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
    switch (kindOf(text)) {
    case LineKind::Blank:
    case LineKind::Comment:
        return LogLineKind::Empty;
    case LineKind::SectionHeader:
        return equalsIgnoringCase(trimLineEdges(sectionNameOf(text)), kLogSection)
                   ? LogLineKind::Section
                   : LogLineKind::OtherSection;
    case LineKind::Other:
        return LogLineKind::Unreadable;
    case LineKind::KeyValue:
        break;
    }
    const std::size_t equals = text.find('=');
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

ConnectionLog readConnectionLog(const std::filesystem::path& file,
                                const platform::RegionalSettings& regional) {
    ConnectionLog log;
    std::string content;
    log.state = readRegularFile(file, content);
    if (log.state != ConnectionLog::State::Read) {
        return log;
    }
    log.calls.reserve(content.size() / 64); // a connection entry is about 62 bytes long
    bool inLogSection = false;
    std::size_t number = 0;
    LoggedCall call;
    std::string storage;
    LineScanner lines(content);
    for (std::size_t pos = 0; pos < content.size();) {
        const LineSpan span = lines.lineAt(pos);
        pos = span.end();
        ++number;
        const LogLineKind kind = readLogLine(lineText(content, span, storage), regional, call);
        if (kind == LogLineKind::Section || kind == LogLineKind::OtherSection) {
            inLogSection = kind == LogLineKind::Section;
        }
        if (kind == LogLineKind::OtherSection || kind == LogLineKind::Unreadable ||
            (!inLogSection && kind != LogLineKind::Empty)) {
            log.skippedLines.push_back(number);
        } else if (kind == LogLineKind::Connection) {
            call.line = number;
            log.calls.push_back(std::move(call));
            call = {};
        }
    }
    return log;
}

} // namespace quendal::store
