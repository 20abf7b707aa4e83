// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading the connection log back: the calls of its connection entries, in file order. The separator and
// summary entries of the resets of the totals are recognised and passed over; any other line that is no
// connection entry is skipped and its number kept, so that the reader can be told.

#include "base/date_time.h"
#include "platform/regional_settings.h"
#include "store/regular_file.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quendal::store {

// One connection entry of the log.
struct LoggedCall {
    CalendarDate date; // the day the call began
    int hour = 0;      // its start, 0 to 23
    int minute = 0;
    // The duration as the log has it: only the part below 24 hours, since the log writes it as a time of
    // day. A call of 24 hours or more cannot be told from a short one.
    int durationSeconds = 0;
    std::string destination; // without the blanks around it; may be empty
    std::int64_t amount = 0; // hundredths of the currency unit
    std::string currency;    // without the blanks around it, as loggedCurrency gives it
    std::size_t line = 0;    // counted from 1
};

// A currency text as the log gives it back in LoggedCall::currency: without the blanks at its ends.
std::string_view loggedCurrency(std::string_view currencyDesc);

// What a line of the log holds.
enum class LogLineKind {
    Empty,        // a blank line or a comment
    Section,      // the log's section line
    OtherSection, // the line of another section: its lines are not the log's
    Separator,    // one of the two separator lines around a summary
    Summary,      // the summary of a reset of the totals
    Connection,   // a connection entry
    Unreadable,   // anything else: a line this reader cannot take as a call
};

// The two-digit year of the log's dates: 80 to 99 are 1980 to 1999, 00 to 79 are 2000 to 2079.
int yearOfTwoDigits(int twoDigitYear);

// Classifies one line (UTF-8, without its line end) and, for a connection entry, reads it into `call`.
// The duration is read in the regional long time format, and in the German one when that fails (a log
// written with other settings). A value may be quoted, as any value of the file.
LogLineKind readLogLine(std::string_view line, const platform::RegionalSettings& regional, LoggedCall& call);

// The lines that were not read: the numbers (from 1) of the first kNamed of them, and how many there were.
struct SkippedLines {
    static constexpr std::size_t kNamed = 10;
    std::vector<std::size_t> first;
    std::size_t count = 0;

    void add(std::size_t line);
    bool empty() const { return count == 0; }
};

// What a read of the log found besides its calls.
struct LogRead {
    FileRead state = FileRead::Missing; // Read: the calls were handed on, skipped tells the rest
    SkippedLines skipped;
};

class CallSink;
// A function that takes the calls: anything callable with a call but a sink itself, which is copied.
template <typename Function>
concept CallFunction = !std::is_same_v<std::remove_cvref_t<Function>, CallSink> &&
                       std::is_invocable_v<Function&, const LoggedCall&>;

// Takes each call of the log as the reader finds it; the call is valid only during the call. It refers to
// the caller's function (a lambda passed to the read), which it neither copies nor keeps: one plain
// indirect call per call of the log.
class CallSink {
  public:
    template <CallFunction Function>
    CallSink(Function&& function) // NOLINT(bugprone-forwarding-reference-overload): not for a sink
        : function_(const_cast<void*>(static_cast<const void*>(std::addressof(function)))),
          call_([](void* object, const LoggedCall& call) {
              (*static_cast<std::remove_reference_t<Function>*>(object))(call);
          }) {}

    void operator()(const LoggedCall& call) const { call_(function_, call); }

  private:
    void* function_;
    void (*call_)(void*, const LoggedCall&);
};

// Reads the log and hands each call to onCall, in file order; the log is read block by block and never
// held whole. Lines end in CR LF, LF or CR; a line that is not valid UTF-8 is taken as Windows-1252 (a
// log written on the original platform); a UTF-8 byte order mark is dropped; blanks and Ctrl-Z at either
// end of a line are not part of it, as for every file of this layout. The lines of another section, and
// that section's line, count as unreadable. Anything but a regular file is never opened, and the open
// does not block, so a FIFO never hangs the reader. A read error after the open ends the read with the
// state Unreadable, after the calls read until then.
LogRead readLogCalls(const std::filesystem::path& file, const platform::RegionalSettings& regional,
                     CallSink onCall);

// The same for the calls that began in one month alone: a line that does not begin with that month's
// date is passed over unread, so it is neither handed on nor counted as skipped.
LogRead readLogCallsOfMonth(const std::filesystem::path& file, const platform::RegionalSettings& regional,
                            int year, int month, CallSink onCall);

// The whole log at once, for a small one: its calls in a vector.
struct ConnectionLog {
    using State = FileRead; // Read: calls and skipped hold what the file holds
    State state = State::Missing;
    std::vector<LoggedCall> calls;
    SkippedLines skipped;
};
ConnectionLog readConnectionLog(const std::filesystem::path& file,
                                const platform::RegionalSettings& regional);

} // namespace quendal::store
