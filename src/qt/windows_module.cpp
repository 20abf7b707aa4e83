// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The part with the windows, quendal-windows.so (Qt Widgets): it builds the real platform services, the Qt
// renderer and the composition root, and runs the message loop. The executable (qt/main.cpp) loads it.

#include "core/exit_status.h"
#include "core/program.h"
#include "platform/program_module.h"
#include "qt/app_icon.h"
#include "qt/application_loop.h"
#include "qt/display_session.h"
#include "qt/first_paint_probe.h"
#include "qt/form_renderer.h"
#include "qt/meter_services.h"
#include "qt/qt_dialog_service.h"
#include "qt/qt_help_viewer.h"
#include "qt/qt_regional_settings.h"
#include "qt/qt_system_metrics.h"
#include "qt/qt_translations.h"
#include "qt/render_style.h"
#include "qt/session_end.h"
#include "qt/termination_signals.h"

#include <memory>

#include <QApplication>

namespace {

// Each window is rendered as soon as it is created, so that its timer runs from then on. The renderer needs
// the program's application, so it comes right after the program, before start-up creates a window.
struct RenderOnCreation final : quendal::core::FormCreation {
    void formCreated(quendal::ui::Form& form) override { renderer->render(form); }
    quendal::qt::FormRenderer* renderer = nullptr;
};

int runWindows(int& argc, char** argv, const quendal::platform::ProgramPaths& paths,
               const quendal::platform::CommandLine& line) {
    using namespace quendal;
    const std::unique_ptr<QApplication> app = qt::openDisplaySession(argc, argv);
    if (app == nullptr) {
        return core::kExitCannotStart;
    }
    QApplication::setQuitOnLastWindowClosed(false); // the cost window's close ends the program
    QApplication::setWindowIcon(qt::applicationIcon());
    qt::useWindowStyle();
    qt::installGermanQtTexts(*app);

    qt::MeterServices services(paths, line.simulate);
    qt::QtDialogService dialogs = qt::QtDialogService::fromEnvironment();
    qt::QtHelpViewer help;

    RenderOnCreation forms;
    core::Program program({services.clock, dialogs, services.modules, services.instance, *services.ports,
                           services.process, services.sound, services.notifier, paths, qt::systemMetrics(),
                           qt::systemRegionalSettings(), help, services.programs, forms},
                          services.files);
    qt::FormRenderer formRenderer(program.application());
    forms.renderer = &formRenderer;

    // Installed before start-up, so that a signal while a start-up box is open is held, not lost.
    qt::TerminationSignals terminations;
    qt::followSessionEnd(terminations);
    QObject::connect(&terminations, &qt::TerminationSignals::terminationRequested,
                     [&program](int signalNumber) {
                         program.requestTermination(signalNumber == 0 ? core::Program::Termination::SessionEnd
                                                                      : core::Program::Termination::Signal);
                     });

    program.start();
    program.showCostWindow();
    // A second start or a start-up that ended has no cost window.
    if (QWidget* costWindow = program.running() ? formRenderer.widgetFor(program.costWindow()) : nullptr) {
        qt::watchFirstPaint(*costWindow,
                            [&program] { program.requestTermination(core::Program::Termination::Signal); });
    }
    return qt::runUntilTerminated(program.application());
}

} // namespace

extern "C" {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays,modernize-avoid-c-arrays): a C symbol the executable reads
[[gnu::visibility("default")]] extern const char quendal_module_version[] = QUENDAL_VERSION;

[[gnu::visibility("default")]] int quendal_module_main_1(const quendal::platform::ModuleCall* call) {
    return runWindows(*call->argc, call->argv, *call->paths, *call->line);
}
}
