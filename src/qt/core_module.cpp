// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The part without windows, quendal-core.so (Qt Core): the commands that read the regional settings
// through Qt, --report and --tariff, and the whole meter without windows and without a display,
// --headless. The executable (qt/main.cpp) loads it.

#include "core/exit_status.h"
#include "core/meter_event_lines.h"
#include "core/program.h"
#include "platform/headless_dialogs.h"
#include "platform/notification_lines.h"
#include "platform/program_module.h"
#include "platform/standard_error.h"
#include "port/linux_serial_ports.h"
#include "qt/application_loop.h"
#include "qt/form_timers.h"
#include "qt/meter_services.h"
#include "qt/qt_regional_settings.h"
#include "qt/report_command.h"
#include "qt/tariff_command.h"
#include "qt/termination_signals.h"
#include "store/profile.h"
#include "store/program_files.h"
#include "store/settings_file.h"

#include <QCoreApplication>

namespace {

// Without windows there is no help window; nothing asks for one, as nothing takes the user's keys.
struct NoHelp final : quendal::platform::HelpService {
    void showTopic(const std::filesystem::path& /*helpFile*/, std::string_view /*topic*/) override {}
};

// Without windows nobody can choose the port in the settings dialog: a meter that watches none says so,
// and where the port is chosen, even with --quiet. A port that the settings file names but this computer
// lacks (no such device, or none that is a serial port) is named, with where its device is set.
void tellWhenNoPortIsWatched(quendal::core::Program& program, quendal::profile::Store& files,
                             const quendal::platform::ProgramPaths& paths) {
    using namespace quendal;
    if (!program.running() || program.meter().portBase != 0) {
        return;
    }
    const std::filesystem::path settings = store::settingsPath(paths);
    // Read as the settings load reads it; a port it brings into the present ports' bounds is chosen.
    const std::int32_t named = store::SettingsFile(files, settings).readInteger("Options", "COM-Port", 0);
    if (named >= 1 && named <= 4) {
        const std::string port = "COM" + std::to_string(named);
        const std::string standard = port::standardDevice(port::LinuxSystemPaths{}, named).string();
        platform::writeStandardError(port + " aus " + settings.string() +
                                     " gibt es in diesem Rechner nicht: Quendal überwacht keine Leitung. "
                                     "Welches Gerät " +
                                     port + " ist, sagt dort der Abschnitt [Devices] (etwa " + port +
                                     "=/dev/ttyUSB0, ohne ihn " + standard +
                                     "); danach starten Sie Quendal neu.");
        return;
    }
    platform::writeStandardError("Kein COM-Port gewählt: Quendal überwacht keine Leitung. Tragen Sie in " +
                                 settings.string() +
                                 " unter [Options] COM-Port=1 (bis 4) ein und starten Sie Quendal neu.");
}

// The program as the windowed part composes it (qt/windows_module.cpp), with the forms unrendered, each
// message box a line on standard error and, unless --quiet, a line for each event of the meter.
int runHeadless(int& argc, char** argv, const quendal::platform::ProgramPaths& paths,
                const quendal::platform::CommandLine& line) {
    using namespace quendal;
    const QCoreApplication app(argc, argv);

    qt::MeterServices services(paths, line.simulate);
    services.instance.answerRaiseAsWindowless();
    // No window shows the warnings: each is a line too (with --quiet as well, as the boxes are).
    platform::NotificationLines warnings(services.notifier);
    services.notifier.setFailureAdvice("Quendal schreibt seine Warnungen nur auf die Standardfehlerausgabe.");
    platform::HeadlessDialogs dialogs = platform::HeadlessDialogs::fromEnvironment();
    NoHelp help;
    core::MeterEventLines events;

    qt::FormTimers forms;
    core::Program program({services.clock, dialogs, services.modules, services.instance, *services.ports,
                           services.process, services.sound, warnings, paths, platform::SystemMetrics{},
                           qt::systemRegionalSettings(), help, services.programs, forms},
                          services.files);
    if (!line.quiet) {
        program.setMeterEvents(&events);
    }
    const qt::ApplicationLoop loop(program.application());

    // Installed before start-up, so that a signal while a start-up box is open is held, not lost.
    qt::TerminationSignals terminations;
    QObject::connect(
        &terminations, &qt::TerminationSignals::terminationRequested,
        [&program](int /*signalNumber*/) { program.requestTermination(core::Program::Termination::Signal); });

    program.start();
    tellWhenNoPortIsWatched(program, services.files, paths);
    program.showCostWindow();
    return qt::runUntilTerminated(program.application());
}

int runCommand(int& argc, char** argv, const quendal::platform::ProgramPaths& paths,
               const quendal::platform::CommandLine& line) {
    using namespace quendal;
    if (line.report) {
        return qt::printReport(line, paths);
    }
    if (line.tariff) {
        return qt::printTariffTable(line, paths);
    }
    if (line.headless) {
        return runHeadless(argc, argv, paths, line);
    }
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
