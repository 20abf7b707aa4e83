// Quendal: a telephone charge counter beside the dial-up program. This is the program entry: it builds the
// real platform services, the Qt renderer and the composition root, and runs the message loop.

#include "core/program.h"
#include "platform/clock.h"
#include "platform/command_line.h"
#include "platform/module_loader.h"
#include "platform/program_paths.h"
#include "port/linux_serial_ports.h"
#include "port/simulated_modem.h"
#include "qt/app_icon.h"
#include "qt/form_renderer.h"
#include "qt/qt_dialog_service.h"
#include "qt/qt_help_viewer.h"
#include "qt/qt_regional_settings.h"
#include "qt/qt_single_instance.h"
#include "qt/qt_system_metrics.h"
#include "qt/termination_signals.h"
#include "store/program_files.h"

#include <cstdio>
#include <memory>

#include <QApplication>

namespace {

constexpr int kExitLibraryMissing = 1;
constexpr int kExitUsage = 2;

std::unique_ptr<quendal::port::PortHardware> makePorts(bool simulate,
                                                       const quendal::platform::ProgramPaths& paths) {
    if (simulate) {
        return std::make_unique<quendal::port::SimulatedModems>(paths.directory);
    }
    return std::make_unique<quendal::port::LinuxSerialPorts>(quendal::store::settingsPath(paths));
}

int run(int argc, char** argv, const quendal::platform::CommandLine& line) {
    using namespace quendal;
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // the cost window's close ends the program
    QApplication::setWindowIcon(qt::applicationIcon());

    const platform::ProgramPaths paths = platform::programPathsFor(platform::runningExecutable(), line.home);
    platform::SystemClock clock;
    qt::QtDialogService dialogs = qt::QtDialogService::fromEnvironment();
    platform::SharedObjectLoader modules;
    qt::QtSingleInstance instance(paths.directory);
    const std::unique_ptr<port::PortHardware> ports = makePorts(line.simulate, paths);
    qt::QtHelpViewer help;

    qt::FormRenderer* renderer = nullptr;
    core::Program program({clock, dialogs, modules, instance, *ports, paths, qt::systemMetrics(),
                           qt::systemRegionalSettings(), help, [&renderer](ui::Form& form) {
                               renderer->render(form);
                           }});
    qt::FormRenderer formRenderer(program.application());
    renderer = &formRenderer;

    // A termination request during start-up is kept until start-up has completed: the settings are not
    // all read before that and must not be written.
    bool terminationRequested = false;
    qt::TerminationSignals terminations;
    QObject::connect(&terminations, &qt::TerminationSignals::terminationRequested,
                     [&program, &terminationRequested](int /*signalNumber*/) {
                         terminationRequested = true;
                         program.closeAsIfConfirmed();
                         QCoreApplication::exit(0);
                     });

    switch (program.start()) {
    case core::Program::StartResult::SecondInstance:
        return 0;
    case core::Program::StartResult::LibraryMissing:
        return kExitLibraryMissing;
    case core::Program::StartResult::Running:
        break;
    }
    if (terminationRequested) {
        program.closeAsIfConfirmed();
        return 0;
    }
    program.showCostWindow();
    if (program.application().terminated()) {
        return 0;
    }
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const quendal::platform::CommandLine line = quendal::platform::parseCommandLine(arguments);
    if (!line.error.empty()) {
        std::fprintf(stderr, "%s\n\n%s", line.error.c_str(), quendal::platform::usageText().c_str());
        return kExitUsage;
    }
    if (line.help) {
        std::fputs(quendal::platform::usageText().c_str(), stdout);
        return 0;
    }
    if (line.version) {
        std::puts("Quendal Version " QUENDAL_VERSION);
        return 0;
    }
    return run(argc, argv, line);
}
