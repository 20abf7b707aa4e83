// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// quendal --report [--from DATE] [--to DATE] [--csv | --html | --show]: the connection log summed up, as
// CSV, or as a page with charts, on standard output or opened in the browser.

#include "platform/command_line.h"
#include "platform/program_paths.h"

namespace quendal::qt {

// Prints the report on standard output (with --show: opens the page, see showReportPage) and returns 0;
// the lines of the log that were not read are told on standard error. Returns 2 for a date that is no
// date, 1 when the log is missing or cannot be read.
int printReport(const platform::CommandLine& line, const platform::ProgramPaths& paths);

} // namespace quendal::qt
