// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port/serial_driver_info.h"

#include "port/small_file.h"

#include <charconv>
#include <string>
#include <sys/ioctl.h>

namespace quendal::port {
namespace {

// Picks one ttyS line's byte counters and modem lines out of the serial driver's text table.
// readSerialDriverInfo turns the kernel name into a line number, loads the table and passes both
// to parseSerialDriverInfo, which finds the row by its leading number and has readingsOfEntry
// split it into words. Nothing is kept between calls, and a missing table, row or counter yields
// no readings rather than zeros. Numbers must fill their whole text and fit their type: "12a"
// gives nothing.
template <typename Number> std::optional<Number> parseDecimal(std::string_view text) {
    Number value = 0;
    const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || last != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// An unknown name gives 0, which leaves the combined bits in modemBitsOf unchanged.
int modemBitOf(std::string_view name) {
    if (name == "RTS") {
        return TIOCM_RTS;
    }
    if (name == "CTS") {
        return TIOCM_CTS;
    }
    if (name == "DTR") {
        return TIOCM_DTR;
    }
    if (name == "DSR") {
        return TIOCM_DSR;
    }
    if (name == "CD") {
        return TIOCM_CAR;
    }
    if (name == "RI") {
        return TIOCM_RNG;
    }
    return 0;
}

int modemBitsOf(std::string_view flags) {
    int bits = 0;
    while (!flags.empty()) {
        const std::size_t bar = flags.find('|');
        bits |= modemBitOf(flags.substr(0, bar));
        flags = bar == std::string_view::npos ? std::string_view() : flags.substr(bar + 1);
    }
    return bits;
}

// The readings of one line of the table after its "<n>:".
std::optional<LineReadings> readingsOfEntry(std::string_view entry) {
    LineReadings readings;
    std::size_t i = 0;
    while (i < entry.size()) {
        while (i < entry.size() && entry[i] == ' ') {
            ++i;
        }
        const std::size_t start = i;
        while (i < entry.size() && entry[i] != ' ') {
            ++i;
        }
        const std::string_view token = entry.substr(start, i - start);
        if (token.starts_with("tx:")) {
            readings.transmitted = parseDecimal<std::uint32_t>(token.substr(3));
        } else if (token.starts_with("rx:")) {
            readings.received = parseDecimal<std::uint32_t>(token.substr(3));
        } else if (!token.empty() && token.find(':') == std::string_view::npos) {
            // Words with other keys, such as "irq:3", match no branch and are ignored. A row with
            // both counters but no such list is still valid: its lines are all down.
            readings.modemBits |= modemBitsOf(token);
        }
    }
    if (!readings.transmitted || !readings.received) {
        return std::nullopt; // an unknown UART, or a reader without the right to see the lines
    }
    return readings;
}

} // namespace

// "ttyS12" gives 12; "ttyS" alone has no digits and gives nothing.
std::optional<int> serialDriverLine(std::string_view kernelName) {
    if (!kernelName.starts_with("ttyS")) {
        return std::nullopt;
    }
    return parseDecimal<int>(kernelName.substr(4));
}

std::optional<LineReadings> parseSerialDriverInfo(std::string_view text, int line) {
    const std::string prefix = std::to_string(line) + ":";
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view row = text.substr(0, end);
        if (row.starts_with(prefix)) {
            return readingsOfEntry(row.substr(prefix.size()));
        }
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return std::nullopt;
}

std::optional<LineReadings> readSerialDriverInfo(const std::filesystem::path& proc,
                                                 std::string_view kernelName) {
    // Checked first, so a device of another driver costs no read of the table.
    const std::optional<int> line = serialDriverLine(kernelName);
    if (!line) {
        return std::nullopt;
    }
    const std::optional<std::string> table = readSmallFile(proc / "tty" / "driver" / "serial");
    return table ? parseSerialDriverInfo(*table, *line) : std::nullopt;
}

} // namespace quendal::port
