// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The composition root: owns the meter state, the application, the three windows and the tariff library,
// wires the handlers of the windows to the logic, and runs start-up and shutdown.

#include "base/meter_state.h"
#include "core/charge_displays.h"
#include "core/charge_meter.h"
#include "core/connection_log.h"
#include "core/connection_tracker.h"
#include "core/connection_windows.h"
#include "core/exit_status.h"
#include "core/held_boxes.h"
#include "core/line_sensing.h"
#include "core/meter_events.h"
#include "core/monthly_budget.h"
#include "core/phone_book_entries.h"
#include "core/settings_persistence.h"
#include "core/tariff_day_time.h"
#include "core/tick.h"
#include "core/unit_signal.h"
#include "core/unit_warning.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/module_loader.h"
#include "platform/notifier.h"
#include "platform/process.h"
#include "platform/program_paths.h"
#include "platform/program_starter.h"
#include "platform/regional_settings.h"
#include "platform/single_instance.h"
#include "platform/sound.h"
#include "platform/system_metrics.h"
#include "port/port_hardware.h"
#include "store/profile.h"
#include "store/settings_file.h"
#include "tariff/tariff_library.h"
#include "ui/controls/application.h"
#include "ui/cost_window.h"
#include "ui/selection_window.h"
#include "ui/settings_dialog.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quendal::core {

// Told of each window right after it has been created, so that the renderer can make its widgets (and the
// window's timer runs from then on).
class FormCreation {
  public:
    virtual ~FormCreation() = default;
    virtual void formCreated(ui::Form& form) = 0;
};

// The services of the platform the program runs on; the real ones in the program, fakes in the tests.
struct PlatformServices {
    platform::Clock& clock;
    platform::DialogService& dialogs; // every box goes through Program::message, which counts the open ones
    platform::ModuleLoader& modules;
    platform::SingleInstance& instance;
    port::PortHardware& ports;
    platform::Process& process;
    platform::SoundService& sound;
    platform::Notifier& notifier;
    platform::ProgramPaths paths;
    platform::SystemMetrics metrics;
    platform::RegionalSettings regional;
    platform::HelpService& help;
    platform::ProgramStarter& programs; // the user's editor
    FormCreation& forms;
};

class Program {
  public:
    enum class StartResult {
        Running,        // the windows exist, the tick is enabled: run the message loop (unless a termination
                        // held during start-up has closed the program already)
        SecondInstance, // another instance runs; this one pointed at it and ends
        LibraryMissing, // TARIF.DLL could not be loaded; the program ends
    };
    enum class Termination { Signal, SessionEnd };

    // Every read and write of the settings file and the log goes through `files`, which must outlive the
    // program; the program uses it on the user-interface thread only.
    Program(PlatformServices services, profile::Store& files);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Start-up up to the message loop. Every way it ends other than Running terminates the application.
    StartResult start();
    // Start-up has completed and the program has not ended.
    bool running() const { return application_.running(); }
    // The start of the message loop, which makes the cost window visible; nothing once the program ended.
    void showCostWindow();
    // A termination signal or the end of the desktop session: the program closes as if the close query had
    // been answered Yes, and shows no message box. During start-up (the settings are not all read and must
    // not be written) and while a message box is open, the request is held, and acted on once start-up
    // has completed or the last box has closed. A second request while a box is open, or the end of the
    // session while one is, ends the process at once, saving what can be saved.
    void requestTermination(Termination cause);
    // Tells `events` (which must outlive the program) what the meter does from now on; null tells nobody.
    void setMeterEvents(MeterEvents* events) { events_ = events; }
    // The status the process ends with (core/exit_status.h).
    int exitStatus() const { return application_.exitStatus(); }

    MeterState& meter() { return meter_; }
    ui::Application& application() { return application_; }
    ui::CostWindow& costWindow() { return *cost_; }
    ui::SettingsDialog& settingsDialog() { return *settings_; }
    ui::SelectionWindow& selectionWindow() { return *selection_; }
    const store::SettingsFile& settingsFile() const { return settingsFile_; }
    ConnectionTracker& connectionTracker() { return *tracker_; }
    TariffDayAndTime& tariffDayAndTime() { return *tariffDayAndTime_; }

  private:
    platform::DialogAnswer message(std::string_view text, std::string_view caption, platform::DialogIcon icon,
                                   platform::DialogButtons buttons);
    void actOnHeldTermination();
    [[noreturn]] void endAtOnce();
    bool pointAtFirstInstance();
    bool raiseCostWindow();
    // The answer to quendal --status (core/status_request.cpp); nothing while the program is not running.
    std::optional<std::string> statusOf(platform::SingleInstance::StatusFormat format) const;
    void createCostWindow();
    void createSettingsDialog();
    void createSelectionWindow();
    // The objects of the charging, the connection and the log, each given what it calls at its creation.
    void createConnectionParts();
    bool loadTariffLibrary();
    void reportMissingLibrary();
    void fillTariffLists();
    void wireChargingHandlers();
    // TimerTimer with the boxes of its steps held, and those boxes shown from the event loop once it has
    // returned (core/charging_handlers.cpp).
    void runTick();
    void showHeldBoxes();
    // The warning before the next unit and the monthly budget (core/charge_alert_handlers.cpp): made with
    // the charging, switched on by their keys once the settings are loaded.
    void startChargeAlerts();
    void loadSettings();
    void costWindowShow();
    bool costWindowCloseQuery();
    void costWindowClose();
    // Stops a running call for the close, noting whether its log line was lost.
    void stopCallForClose();
    // Writes every setting and sets the exit status to tell whether they (and the line of the call the
    // close stopped) were written.
    void saveSettings();
    // Writes the values with the log's lines about to be written as pending; false when the file cannot
    // be written (told to the user).
    bool saveValues(std::span<const std::string> pendingLogLines);
    void writeLogLine();
    // At start-up, before anything is written (core/start_up.cpp): the temporary files that killed writes
    // left beside the settings file and the log are removed, and the log lines that the settings file
    // records as pending are added to the log (and the record cleared).
    void recoverInterruptedWrites();
    void tellSettingsWritten();
    void reportWriteError(const profile::WriteError& error);
    SettingsContext settingsContext();
    void announceForm(ui::Form& form);
    // The cost window's own handlers and those of the settings dialog that arrange it
    // (cost_window_handlers.cpp, settings_dialog_handlers.cpp).
    void wireCostWindow();
    void wireSettingsDialog();
    // The connection log's handlers (log_handlers.cpp): the reset of the totals and the editor.
    void wireConnectionLog();
    void costWindowResize();
    void costWindowKeyUp(int key);
    void alwaysOnTopClick();
    void settingsDialogShow();
    void settingsDialogHide();
    void showPageHelp();
    void showHelpTopic(std::string_view topic);

    // What the tracker, the charge meter and the log call in the program's other objects
    // (core/program_calls.cpp).
    class PartsCalls final : public ConnectionCalls, public UnitListener, public TotalsRecord {
      public:
        explicit PartsCalls(Program& program) : program_(program) {}
        void chargeFirstUnit() override;
        void playUnitSignal() override;
        void writeLogLine() override;
        void chargingEnded() override;
        void unitCharged() override;
        bool recordTotals(std::span<const std::string> pendingLogLines) override;

      private:
        Program& program_;
    };

    // The boxes of the subsystems, counted like the program's own.
    class CountedDialogs final : public platform::DialogService {
      public:
        explicit CountedDialogs(Program& program) : program_(program) {}
        platform::DialogAnswer message(std::string_view text, std::string_view caption,
                                       platform::DialogIcon icon, platform::DialogButtons buttons) override {
            return program_.message(text, caption, icon, buttons);
        }

      private:
        Program& program_;
    };

    PlatformServices services_;
    profile::Store& files_;
    MeterEvents* events_ = nullptr;
    CountedDialogs countedDialogs_{*this};
    PartsCalls partsCalls_{*this};
    store::SettingsFile settingsFile_;
    PhoneBookEntries phoneBookEntries_;
    MeterState meter_;
    ui::Application application_;
    std::unique_ptr<ui::CostWindow> cost_;
    std::unique_ptr<ui::SettingsDialog> settings_;
    std::unique_ptr<ui::SelectionWindow> selection_;
    std::unique_ptr<UnitSignal> unitSignal_;
    std::unique_ptr<ChargeDisplays> chargeDisplays_;
    std::unique_ptr<ChargeMeter> charge_;
    std::unique_ptr<UnitWarning> unitWarning_;
    std::unique_ptr<MonthlyBudget> budget_;
    std::unique_ptr<LineSensing> lines_;
    std::unique_ptr<ConnectionWindows> connectionWindows_;
    std::unique_ptr<ConnectionTracker> tracker_;
    std::unique_ptr<ConnectionLog> log_;
    std::unique_ptr<TariffDayAndTime> tariffDayAndTime_;
    std::unique_ptr<Tick> tick_;
    tariff::TariffLibrary tariffLibrary_;
    bool raiseHandlerSet_ = false;
    HeldBoxes tickBoxes_;
    int openBoxes_ = 0;
    int terminationRequests_ = 0;
    // The close is caused by a termination: no question, no box, failures on standard error.
    bool terminating_ = false;
    // Log lines that could not be written, and whether one of them was that of the call the close stopped.
    int logLinesLost_ = 0;
    bool closeLostLogLine_ = false;
    // The close is stopping a call: the values that its end writes are written by the close again.
    bool stoppingForClose_ = false;
    // Work handed to the event loop runs only while this lives.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

} // namespace quendal::core
