// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendal::platform {

// quendal [--home DIR] [--simulate] [--autostart on|off] [-h|--help] [-V|--version]
// quendal [--home DIR] [--simulate] --headless [--quiet]
// quendal [--home DIR] --status [--follow] [--json]
// quendal [--home DIR] --report [--from DATE] [--to DATE] [--csv | --html | --show]
// quendal [--home DIR] --tariff [--date DATE] [--csv]
struct CommandLine {
    std::optional<std::filesystem::path> home;
    bool simulate = false;
    bool help = false;
    bool version = false;
    std::optional<bool> autostart;   // --autostart on (true) or off (false)
    bool status = false;             // --status: ask the running instance, print its status and end
    bool follow = false;             // with --status: stay connected and print each change
    bool json = false;               // with --status
    bool headless = false;           // --headless: the meter without windows and without a display
    bool quiet = false;              // with --headless: no lines for the message boxes
    bool report = false;             // --report: sum up the connection log and end
    std::optional<std::string> from; // with --report: the dates as given (core::commandLineDate reads them)
    std::optional<std::string> to;
    bool csv = false;    // with --report or --tariff
    bool html = false;   // with --report: the page on standard output
    bool show = false;   // with --report: the page in the runtime directory, opened in the browser
    bool tariff = false; // --tariff: what TARIF.DLL charges on a day, and end
    std::optional<std::string> date; // with --tariff: the day as given, read as --from
    // German message in one line naming the option that is unknown, lacks its value or does not go with
    // the others; empty when the line is good.
    std::string error;
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The whole usage, for --help.
std::string usageText();

// The line that follows the error of a wrong command line, pointing at the usage.
inline constexpr std::string_view kUsageHint = "Aufruf: quendal --help";

} // namespace quendal::platform
