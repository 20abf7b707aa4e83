// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Quendal: a telephone charge counter beside the dial-up program. This is the program entry: it builds the
// real platform services, the Qt renderer and the composition root, and runs the message loop.

#include "core/exit_status.h"
#include "core/program.h"
#include "platform/autostart.h"
#include "platform/clock.h"
#include "platform/command_line.h"
#include "platform/module_loader.h"
#include "platform/program_paths.h"
#include "platform/program_starter.h"
#include "platform/standard_error.h"
#include "platform/user_directories.h"
#include "port/linux_serial_ports.h"
#include "port/simulated_modem.h"
#include "qt/app_icon.h"
#include "qt/async_sound.h"
#include "qt/canberra_backend.h"
#include "qt/dbus_notifier.h"
#include "qt/desktop_entry.h"
#include "qt/display_session.h"
#include "qt/first_paint_probe.h"
#include "qt/form_renderer.h"
#include "qt/qt_dialog_service.h"
#include "qt/qt_help_viewer.h"
#include "qt/qt_process.h"
#include "qt/qt_regional_settings.h"
#include "qt/qt_single_instance.h"
#include "qt/qt_system_metrics.h"
#include "qt/qt_translations.h"
#include "qt/render_application_view.h"
#include "qt/render_style.h"
#include "qt/report_command.h"
#include "qt/status_command.h"
#include "qt/tariff_command.h"
#include "qt/termination_signals.h"
#include "store/profile.h"
#include "store/program_files.h"
#include "store/program_files_trust.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>

namespace {

std::unique_ptr<quendal::port::PortHardware>
makePorts(bool simulate, const quendal::platform::ProgramPaths& paths, quendal::profile::Store& files) {
    if (simulate) {
        return std::make_unique<quendal::port::SimulatedModems>(paths.directory);
    }
    return std::make_unique<quendal::port::LinuxSerialPorts>(files, quendal::store::settingsPath(paths));
}

// Each window is rendered as soon as it is created, so that its timer runs from then on. The renderer needs
// the program's application, so it comes right after the program, before start-up creates a window.
struct RenderOnCreation final : quendal::core::FormCreation {
    void formCreated(quendal::ui::Form& form) override { renderer->render(form); }
    quendal::qt::FormRenderer* renderer = nullptr;
};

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

int run(int& argc, char** argv, const quendal::platform::ProgramPaths& paths,
        const quendal::platform::CommandLine& line) {
    using namespace quendal;
    qt::QtSingleInstance::provideRuntimeDirectory();
    const std::unique_ptr<QApplication> app = qt::openDisplaySession(argc, argv);
    if (app == nullptr) {
        return core::kExitCannotStart;
    }
    QApplication::setQuitOnLastWindowClosed(false); // the cost window's close ends the program
    QApplication::setWindowIcon(qt::applicationIcon());
    qt::useWindowStyle();
    qt::installGermanQtTexts(*app);

    platform::SystemClock clock;
    qt::QtDialogService dialogs = qt::QtDialogService::fromEnvironment();
    platform::SharedObjectLoader modules;
    qt::QtSingleInstance instance(paths.directory);
    qt::QtProcess process;
    process.setCleanUp([&instance] { instance.release(); });
    // The one store of the profile files, read and written on this (the user-interface) thread only.
    profile::Store files;
    const std::unique_ptr<port::PortHardware> ports = makePorts(line.simulate, paths, files);
    qt::AsyncSound sound(std::make_unique<qt::CanberraBackend>());
    qt::DBusNotifier notifier;
    qt::QtHelpViewer help;
    platform::PosixProgramStarter programs;

    RenderOnCreation forms;
    core::Program program({clock, dialogs, modules, instance, *ports, process, sound, notifier, paths,
                           qt::systemMetrics(), qt::systemRegionalSettings(), help, programs, forms},
                          files);
    qt::FormRenderer formRenderer(program.application());
    forms.renderer = &formRenderer;

    // Installed before start-up, so that a signal while a start-up box is open is held, not lost.
    qt::TerminationSignals terminations;
    QObject::connect(&terminations, &qt::TerminationSignals::terminationRequested,
                     [&program](int signalNumber) {
                         program.requestTermination(signalNumber == 0 ? core::Program::Termination::SessionEnd
                                                                      : core::Program::Termination::Signal);
                     });

    program.start();
    program.showCostWindow();
    if (QWidget* costWindow = formRenderer.widgetFor(program.costWindow())) {
        qt::watchFirstPaint(*costWindow,
                            [&program] { program.requestTermination(core::Program::Termination::Signal); });
    }
    return qt::runUntilTerminated(program.application());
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
        return qt::printStatus(line, paths);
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
    if (line.report) {
        return untrusted() ? core::kExitCannotStart : qt::printReport(line, paths);
    }
    if (line.tariff) {
        return untrusted() ? core::kExitCannotStart : qt::printTariffTable(line, paths);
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
    return run(argc, argv, paths, line);
}
