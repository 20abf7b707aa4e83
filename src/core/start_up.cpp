// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phone_book.h"
#include "core/program.h"
#include "core/selection_handlers.h"
#include "core/tariff_library_refusal.h"
#include "core/tariff_lists.h"
#include "core/tracker_handlers.h"
#include "core/window_controls.h"
#include "port/port_detection.h"
#include "store/pending_log_lines.h"
#include "store/profile_temporary.h"
#include "store/program_files.h"

namespace quendal::core {
namespace {

constexpr const char* kAlreadyRunningHidden =
    "Quendal ist bereits verdeckt aktiv.\r\nWenn Sie das Programm wieder dauerhaft\r\nsichtbar machen "
    "wollen, "
    "öffnen Sie den\r\nCOM-Port des Modems, welches Quendal\r\nüberwacht und deaktivieren Sie die Option\r\n"
    "\"Nur anzeigen, wenn COM-Port geöffnet\".";

constexpr const char* kAlreadyRunningWithoutWindows =
    "Quendal ist bereits ohne Fenster aktiv\r\n(quendal --headless, etwa als Dienst).\r\nDen Stand zeigt "
    "quendal --status.";

} // namespace

Program::StartResult Program::start() {
    if (!pointAtFirstInstance()) {
        application_.terminate();
        return StartResult::SecondInstance;
    }
    application_.setTitle("Quendal");
    createCostWindow();
    createSettingsDialog();
    createSelectionWindow();
    if (!loadTariffLibrary()) {
        reportMissingLibrary();
        application_.terminate();
        return StartResult::LibraryMissing;
    }
    fillTariffLists();
    wireChargingHandlers();
    loadSettings();
    recoverInterruptedWrites();
    startChargeAlerts();
    cost_->Timer.start();
    application_.beginRunning();
    actOnHeldTermination();
    return StartResult::Running;
}

// The status is set before the box, so that an end at once while it is open ends with it too.
void Program::reportMissingLibrary() {
    application_.setExitStatus(kExitCannotStart);
    std::string text(kLibraryMissingText);
    if (const std::string reason =
            libraryRefusalText(tariffLibrary_, store::tariffLibraryPath(services_.paths));
        !reason.empty()) {
        text += "\r\n" + reason;
    }
    message(text, "Quendal - Programmabbruch", platform::DialogIcon::Stop, platform::DialogButtons::Ok);
}

// A second start only points at the first instance: it raises the first one's cost window, or warns when
// that window is hidden or cannot be found, or when the first instance runs without windows. It creates no
// window and touches no file.
bool Program::pointAtFirstInstance() {
    if (services_.instance.claim()) {
        services_.instance.setRaiseHandler([this] { return raiseCostWindow(); });
        services_.instance.setStatusHandler(
            [this](platform::SingleInstance::StatusFormat format) { return statusOf(format); });
        raiseHandlerSet_ = true;
        return true;
    }
    const platform::SingleInstance::RaiseResult raised = services_.instance.askPrimaryToRaise();
    if (raised != platform::SingleInstance::RaiseResult::Raised) {
        message(raised == platform::SingleInstance::RaiseResult::Windowless ? kAlreadyRunningWithoutWindows
                                                                            : kAlreadyRunningHidden,
                "Achtung", platform::DialogIcon::Exclamation, platform::DialogButtons::Ok);
    }
    return false;
}

// A later start brings a visible cost window to the front, restored when it was minimised, as the user
// who started the program again expects to see it; a hidden one stays hidden.
bool Program::raiseCostWindow() {
    if (cost_ == nullptr || !cost_->visible()) {
        return false;
    }
    cost_->requestWindowState(ui::Form::WindowState::Normal);
    cost_->bringToFront();
    return true;
}

void Program::createCostWindow() {
    cost_ = std::make_unique<ui::CostWindow>(application_);
    ui::CostWindow& cost = *cost_;
    if (services_.metrics.infoBackground != 0) {
        application_.setHintColor(services_.metrics.infoBackground);
    }
    application_.setHelpFile(store::helpPath(services_.paths));
    meter_.portBase = 0;
    meter_.lastMinute = 256;
    meter_.manualStart = false;

    cost.onShow = [this] {
        costWindowShow();
    };
    cost.onCloseQuery = [this] {
        return costWindowCloseQuery();
    };
    cost.onClose = [this] {
        costWindowClose();
    };
    cost.mQuit.onClick = [this] {
        cost_->close();
    };
    wireCostWindow();
    announceForm(cost);
}

void Program::createSettingsDialog() {
    settings_ = std::make_unique<ui::SettingsDialog>(application_);
    port::detectPorts(meter_, services_.ports);
    wireSettingsDialog();
    wirePhoneBook({settingsFile_, *settings_, countedDialogs_, meter_, phoneBookEntries_});
    announceForm(*settings_);
}

void Program::createSelectionWindow() {
    selection_ = std::make_unique<ui::SelectionWindow>(application_);
    createConnectionParts();
    connectTrackerHandlers(*tracker_, *lines_, *cost_, *settings_);
    connectSelectionHandlers({meter_, *cost_, *settings_, *selection_, settingsFile_, *tariffDayAndTime_},
                             *tracker_);
    wireConnectionLog();
    announceForm(*selection_);
}

// Each object is made after those it calls. The tariff library is loaded later; until then no call can
// start, and nothing asks it.
void Program::createConnectionParts() {
    unitSignal_ = std::make_unique<UnitSignal>(meter_, settings_->WAVonImpuls, services_.sound);
    chargeDisplays_ = std::make_unique<ChargeDisplays>(meter_, *cost_, *settings_);
    charge_ = std::make_unique<ChargeMeter>(meter_, services_.clock, tariffLibrary_, *chargeDisplays_,
                                            *unitSignal_, countedDialogs_, partsCalls_);
    unitWarning_ = std::make_unique<UnitWarning>(meter_, *charge_, tariffLibrary_, cost_->RestZeitLabel,
                                                 services_.notifier);
    budget_ =
        std::make_unique<MonthlyBudget>(meter_, services_.clock, cost_->Einkostenlabel, services_.notifier);
    tariffDayAndTime_ = std::make_unique<TariffDayAndTime>(
        meter_, services_.clock, tariffLibrary_, *cost_,
        HolidayControls{settings_->FeierTagCheck, settings_->Feiertagsliste}, countedDialogs_,
        services_.regional);
    log_ = std::make_unique<ConnectionLog>(meter_, files_, services_.clock, services_.regional,
                                           logControls(*cost_, *settings_), *chargeDisplays_, countedDialogs_,
                                           services_.programs, partsCalls_);
    lines_ = std::make_unique<LineSensing>(meter_, services_.ports, countedDialogs_,
                                           portChoiceControls(*cost_, *settings_), modemLamps(*cost_),
                                           cost_->Timer, *chargeDisplays_);
    connectionWindows_ = std::make_unique<ConnectionWindows>(*cost_, *settings_, *selection_);
    tracker_ = std::make_unique<ConnectionTracker>(meter_, services_.clock, connectionControls(*cost_),
                                                   connectionOptions(*settings_), *connectionWindows_,
                                                   *chargeDisplays_, *lines_, partsCalls_);
}

bool Program::loadTariffLibrary() {
    const bool loaded = tariffLibrary_.load(services_.modules, store::tariffLibraryPath(services_.paths));
    meter_.tariffLibrary = loaded ? &tariffLibrary_ : nullptr;
    return loaded;
}

void Program::fillTariffLists() {
    core::fillTariffLists(tariffLibrary_, meter_, *cost_, *settings_);
}

void Program::loadSettings() {
    core::loadSettings(settingsContext(), services_.clock.now(), *tariffDayAndTime_);
}

// The single instance is claimed, so no writer of this program directory runs; a writer of another one
// that shares the log holds its temporary file locked and keeps it. The record is cleared only once the
// log has its lines: a kill meanwhile leaves it for the next start.
void Program::recoverInterruptedWrites() {
    profile::removeAbandonedTemporaryFiles(settingsFile_.path());
    profile::removeAbandonedTemporaryFiles(meter_.logFileName);
    const std::vector<std::string> pending = store::readPendingLogLines(settingsFile_);
    if (pending.empty()) {
        return;
    }
    try {
        log_->completePendingLines(pending);
    } catch (const profile::WriteError& error) {
        reportWriteError(error);
        return;
    }
    // A record that cannot be cleared (a settings file made read-only) is harmless: the next start finds
    // the log complete.
    try {
        store::SettingsBatch batch(settingsFile_);
        store::writePendingLogLines(batch, settingsFile_, {});
        batch.commit();
    } catch (const profile::WriteError&) {
    }
}

void Program::showCostWindow() {
    if (application_.running()) {
        cost_->show();
    }
}

// Every time the cost window becomes visible it minimises itself when the settings say so.
void Program::costWindowShow() {
    if (settingsFile_.readBoundedInteger("Window", "Minimized", 0, -1, 2) == 1) {
        cost_->requestWindowState(ui::Form::WindowState::Minimized);
    }
}

} // namespace quendal::core
