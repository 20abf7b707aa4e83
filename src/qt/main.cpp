// Quendal: a telephone charge counter beside the dial-up program. This is the program entry: it builds the
// real platform services, the Qt renderer and the composition root, and runs the message loop.

#include "core/exit_status.h"
#include "core/program.h"
#include "platform/clock.h"
#include "platform/command_line.h"
#include "platform/module_loader.h"
#include "platform/program_paths.h"
#include "platform/standard_error.h"
#include "port/linux_serial_ports.h"
#include "port/simulated_modem.h"
#include "qt/app_icon.h"
#include "qt/async_sound.h"
#include "qt/canberra_backend.h"
#include "qt/display_session.h"
#include "qt/form_renderer.h"
#include "qt/qt_dialog_service.h"
#include "qt/qt_help_viewer.h"
#include "qt/qt_process.h"
#include "qt/qt_regional_settings.h"
#include "qt/qt_single_instance.h"
#include "qt/qt_system_metrics.h"
#include "qt/qt_translations.h"
#include "qt/render_application_view.h"
#include "qt/termination_signals.h"
#include "store/program_files.h"

#include <cstdio>
#include <memory>

#include <QApplication>

namespace {

std::unique_ptr<quendal::port::PortHardware> makePorts(bool simulate,
                                                       const quendal::platform::ProgramPaths& paths) {
    if (simulate) {
        return std::make_unique<quendal::port::SimulatedModems>(paths.directory);
    }
    return std::make_unique<quendal::port::LinuxSerialPorts>(quendal::store::settingsPath(paths));
}

int run(int& argc, char** argv, const quendal::platform::CommandLine& line) {
    using namespace quendal;
    qt::QtSingleInstance::provideRuntimeDirectory();
    const std::unique_ptr<QApplication> app = qt::openDisplaySession(argc, argv);
    if (app == nullptr) {
        return core::kExitCannotStart;
    }
    QApplication::setQuitOnLastWindowClosed(false); // the cost window's close ends the program
    QApplication::setWindowIcon(qt::applicationIcon());
    qt::installGermanQtTexts(*app);

    const platform::ProgramPaths paths = platform::programPathsFor(platform::runningExecutable(), line.home);
    platform::SystemClock clock;
    qt::QtDialogService dialogs = qt::QtDialogService::fromEnvironment();
    platform::SharedObjectLoader modules;
    qt::QtSingleInstance instance(paths.directory);
    qt::QtProcess process;
    process.setCleanUp([&instance] { instance.release(); });
    const std::unique_ptr<port::PortHardware> ports = makePorts(line.simulate, paths);
    qt::AsyncSound sound(std::make_unique<qt::CanberraBackend>());
    qt::QtHelpViewer help;

    qt::FormRenderer* renderer = nullptr;
    core::Program program({clock, dialogs, modules, instance, *ports, process, sound, paths,
                           qt::systemMetrics(), qt::systemRegionalSettings(), help,
                           [&renderer](ui::Form& form) {
                               renderer->render(form);
                           }});
    qt::FormRenderer formRenderer(program.application());
    renderer = &formRenderer;

    // Installed before start-up, so that a signal while a start-up box is open is held, not lost.
    qt::TerminationSignals terminations;
    QObject::connect(&terminations, &qt::TerminationSignals::terminationRequested,
                     [&program](int signalNumber) {
                         program.requestTermination(signalNumber == 0 ? core::Program::Termination::SessionEnd
                                                                      : core::Program::Termination::Signal);
                     });

    program.start();
    program.showCostWindow();
    return qt::runUntilTerminated(program.application());
}

} // namespace

int main(int argc, char** argv) {
    using namespace quendal;
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const platform::CommandLine line = platform::parseCommandLine(arguments);
    if (!line.error.empty()) {
        platform::writeStandardError(line.error);
        std::fprintf(stderr, "\n%s", platform::usageText().c_str());
        return core::kExitBadCommandLine;
    }
    if (line.help) {
        std::fputs(platform::usageText().c_str(), stdout);
        return core::kExitOk;
    }
    if (line.version) {
        std::puts("Quendal Version " QUENDAL_VERSION);
        return core::kExitOk;
    }
    if (line.home) {
        if (const std::string problem = platform::homeDirectoryProblem(*line.home); !problem.empty()) {
            platform::writeStandardError(problem);
            return core::kExitBadCommandLine;
        }
    }
    return run(argc, argv, line);
}
