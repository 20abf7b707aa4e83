#pragma once

// The composition root: owns the meter state, the application, the three windows and the tariff library,
// wires the handlers of the windows to the logic, and runs start-up and shutdown.

#include "base/meter_state.h"
#include "core/connection_tracker.h"
#include "core/line_sensing.h"
#include "core/settings_persistence.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/module_loader.h"
#include "platform/program_paths.h"
#include "platform/regional_settings.h"
#include "platform/single_instance.h"
#include "platform/system_metrics.h"
#include "port/port_hardware.h"
#include "store/settings_file.h"
#include "tariff/tariff_library.h"
#include "ui/controls/application.h"
#include "ui/cost_window.h"
#include "ui/selection_window.h"
#include "ui/settings_dialog.h"

#include <functional>
#include <memory>

namespace quendal::core {

// The services of the platform the program runs on; the real ones in the program, fakes in the tests.
struct PlatformServices {
    platform::Clock& clock;
    platform::DialogService& dialogs;
    platform::ModuleLoader& modules;
    platform::SingleInstance& instance;
    port::PortHardware& ports;
    platform::ProgramPaths paths;
    platform::SystemMetrics metrics;
    platform::RegionalSettings regional;
    // Called right after each window has been created, so that the renderer can make its widgets.
    std::function<void(ui::Form&)> formCreated;
};

class Program {
  public:
    enum class StartResult {
        Running,        // the windows exist, the tick is enabled: run the message loop
        SecondInstance, // another instance runs; this one pointed at it and ends
        LibraryMissing, // TARIF.DLL could not be loaded; the program ends
    };

    explicit Program(PlatformServices services);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Start-up up to the message loop.
    StartResult start();
    // Start-up has completed: the program runs.
    bool running() const { return running_; }
    // The start of the message loop, which makes the cost window visible.
    void showCostWindow();
    // Closes the program as if the close query had been answered Yes (termination signals, the end of
    // the desktop session). Only a running program closes so: during start-up the settings are not
    // complete yet and must not be written.
    void closeAsIfConfirmed();

    MeterState& meter() { return meter_; }
    ui::Application& application() { return application_; }
    ui::CostWindow& costWindow() { return *cost_; }
    ui::SettingsDialog& settingsDialog() { return *settings_; }
    ui::SelectionWindow& selectionWindow() { return *selection_; }
    const store::SettingsFile& settingsFile() const { return settingsFile_; }

  private:
    bool pointAtFirstInstance();
    void createCostWindow();
    void createSettingsDialog();
    void createSelectionWindow();
    bool loadTariffLibrary();
    void fillTariffLists();
    void loadSettings();
    void costWindowShow();
    bool costWindowCloseQuery();
    void costWindowClose();
    void saveSettings();
    SettingsContext settingsContext();
    void announceForm(ui::Form& form);

    PlatformServices services_;
    store::SettingsFile settingsFile_;
    MeterState meter_;
    ui::Application application_;
    std::unique_ptr<ui::CostWindow> cost_;
    std::unique_ptr<ui::SettingsDialog> settings_;
    std::unique_ptr<ui::SelectionWindow> selection_;
    std::unique_ptr<LineSensing> lines_;
    std::unique_ptr<ConnectionTracker> tracker_;
    tariff::TariffLibrary tariffLibrary_;
    bool closeConfirmed_ = false;
    bool running_ = false;
};

} // namespace quendal::core
