// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// quendal --tariff [--date DATE] [--csv]: what the program directory's TARIF.DLL charges on a day.

#include "platform/command_line.h"
#include "platform/program_paths.h"

namespace quendal::qt {

// Loads TARIF.DLL as the program does (the same file, the same checks), prints the table of the date
// (today without --date) on standard output and returns 0. Returns 1 when the library is missing or
// refused, 2 for a date that is no date; both told on standard error. A holiday list that cannot be used
// is told there too, and the date then counts as no holiday.
int printTariffTable(const platform::CommandLine& line, const platform::ProgramPaths& paths);

} // namespace quendal::qt
