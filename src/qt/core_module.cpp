// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The part without windows, quendal-core.so (Qt Core): the commands that read the regional settings
// through Qt, --report and --tariff. The executable (qt/main.cpp) loads it.

#include "core/exit_status.h"
#include "platform/program_module.h"
#include "qt/report_command.h"
#include "qt/tariff_command.h"

#include <QCoreApplication>

namespace {

int runCommand(int& argc, char** argv, const quendal::platform::ProgramPaths& paths,
               const quendal::platform::CommandLine& line) {
    using namespace quendal;
    if (line.report) {
        return qt::printReport(line, paths);
    }
    if (line.tariff) {
        return qt::printTariffTable(line, paths);
    }
    (void)argc;
    (void)argv;
    return core::kExitBadCommandLine;
}

} // namespace

extern "C" {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays,modernize-avoid-c-arrays): a C symbol the executable reads
[[gnu::visibility("default")]] extern const char quendal_module_version[] = QUENDAL_VERSION;

[[gnu::visibility("default")]] int quendal_module_main_1(const quendal::platform::ModuleCall* call) {
    return runCommand(*call->argc, call->argv, *call->paths, *call->line);
}
}
