// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Quendal: a telephone charge counter beside the dial-up program. This is the program entry. It links no
// toolkit: it reads the command line, decides the program directory and answers what needs no Qt (--help,
// --version, --autostart, --status) itself; everything else it hands to a part of the program that it loads
// only then (platform/program_module.h): quendal-core.so for --report, --tariff and the meter without
// windows, quendal-windows.so for the windows.

#include "core/exit_status.h"
#include "core/status_command.h"
#include "platform/autostart.h"
#include "platform/command_line.h"
#include "platform/instance_files.h"
#include "platform/program_module.h"
#include "platform/program_paths.h"
#include "platform/standard_error.h"
#include "platform/user_directories.h"
#include "qt/desktop_entry.h"
#include "store/program_files.h"
#include "store/program_files_trust.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// Where the installation rules put the program's files, relative to the installation's prefix.
const quendal::platform::InstallationDirs kInstallationDirs{QUENDAL_INSTALL_BINDIR, QUENDAL_INSTALL_LIBDIR,
                                                            QUENDAL_INSTALL_DATADIR};

// quendal --autostart on|off: the entry starts this executable with the --home and --simulate given now.
int switchAutostart(const quendal::platform::CommandLine& line, const quendal::platform::ProgramPaths& paths,
                    const std::filesystem::path& executable, const std::filesystem::path& configHome) {
    using namespace quendal;
    std::vector<std::string> command{executable.string()};
    if (line.home) {
        command.insert(command.end(), {"--home", paths.directory.string()});
    }
    if (line.simulate) {
        command.emplace_back("--simulate");
    }
    const platform::AutostartOutcome outcome =
        platform::switchAutostart(*line.autostart, configHome, qt::kDesktopEntry, command);
    if (!outcome.done) {
        platform::writeStandardError(outcome.text);
        return core::kExitCannotStart;
    }
    std::puts(outcome.text.c_str());
    return core::kExitOk;
}

// Loads the part and runs the command in it. The parts lie with the executable's installation whatever
// the program directory is: with --home the paths know no installation.
int runInModule(std::string_view name, quendal::platform::ModuleCall call,
                const std::optional<quendal::platform::Installation>& installation) {
    using namespace quendal;
    const std::filesystem::path file = platform::programModuleFile(*call.executable, installation, name);
    const platform::ProgramModule module = platform::loadProgramModule(file, QUENDAL_VERSION);
    if (module.entry == nullptr) {
        platform::writeStandardError(module.problem);
        return core::kExitCannotStart;
    }
    return module.entry(&call);
}

} // namespace

int main(int argc, char** argv) {
    using namespace quendal;
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const platform::CommandLine line = platform::parseCommandLine(arguments);
    if (!line.error.empty()) {
        platform::writeStandardError(line.error + "\n" + std::string(platform::kUsageHint));
        return core::kExitBadCommandLine;
    }
    if (line.help) {
        std::fputs(platform::usageText().c_str(), stdout);
        return core::kExitOk;
    }
    if (line.home) {
        if (const std::string problem = platform::homeDirectoryProblem(*line.home); !problem.empty()) {
            platform::writeStandardError(problem);
            return core::kExitBadCommandLine;
        }
    }

    // The layout is decided here, once: a build directory or a --home is the whole program directory;
    // installed, the user's own directory holds the settings and the log, and the default files come from
    // there or from the installation.
    const std::filesystem::path executable = platform::runningExecutable();
    const platform::UserDirectories user = platform::userDirectories();
    const std::optional<platform::Installation> installation =
        platform::installationOf(executable, kInstallationDirs);
    if (installation && !line.home && user.dataHome.empty()) {
        platform::writeStandardError("Kein Programmverzeichnis: weder XDG_DATA_HOME noch HOME nennt ein "
                                     "Verzeichnis. Mit --home VERZEICHNIS lässt sich eines angeben.");
        return core::kExitCannotStart;
    }
    const platform::ProgramPaths paths =
        store::programPathsAtStart(executable, line.home, installation, user.dataHome);

    if (line.version) {
        std::puts("Quendal Version " QUENDAL_VERSION);
        std::fputs(store::describeProgramFiles(paths).c_str(), stdout);
        return core::kExitOk;
    }
    if (line.autostart) {
        return switchAutostart(line, paths, executable, user.configHome);
    }
    // These need no display and leave the program directory as it is. The status reads no file there: it
    // asks the instance through the socket in the private runtime directory.
    if (line.status) {
        return core::printStatus(line, paths);
    }
    // Everything else reads, loads or runs what the program's directories hold: the report the settings
    // and the log (in a directory others can change they would be anybody's, and the figures not the
    // user's), the tariff table the tariff library, the program all of it and the plugins Qt finds beside
    // the executable.
    const auto untrusted = [&paths, &executable] {
        const std::string problem = store::untrustedProgramFilesText(paths, executable);
        if (!problem.empty()) {
            platform::writeStandardError(problem);
        }
        return !problem.empty();
    };
    const platform::ModuleCall call{&argc, argv, &line, &paths, &executable};
    if (line.report || line.tariff) {
        return untrusted() ? core::kExitCannotStart : runInModule(platform::kCoreModule, call, installation);
    }
    if (paths.installation) {
        if (const std::string problem =
                platform::createPrivateDirectory(paths.directory, "Das Programmverzeichnis");
            !problem.empty()) {
            platform::writeStandardError(problem);
            return core::kExitCannotStart;
        }
    }
    if (untrusted()) {
        return core::kExitCannotStart;
    }
    platform::provideRuntimeDirectory();
    return runInModule(line.headless ? platform::kCoreModule : platform::kWindowsModule, call, installation);
}
