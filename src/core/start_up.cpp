#include "core/program.h"
#include "core/tariff_lists.h"
#include "core/tracker_handlers.h"
#include "port/port_detection.h"
#include "store/program_files.h"

namespace quendal::core {
namespace {

constexpr const char* kAlreadyRunningHidden =
    "Quendal ist bereits verdeckt aktiv.\r\nWenn Sie das Programm wieder dauerhaft\r\nsichtbar machen "
    "wollen, "
    "öffnen Sie den\r\nCOM-Port des Modems, welches Quendal\r\nüberwacht und deaktivieren Sie die Option\r\n"
    "\"Nur anzeigen, wenn COM-Port geöffnet\".";

constexpr const char* kLibraryMissing = "Die Bibliothek TARIF.DLL mit den\r\naktuellen Tarifinformationen "
                                        "konnte\r\nnicht im Quendal-Verzeichnis\r\ngefunden werden.";

} // namespace

Program::StartResult Program::start() {
    if (!pointAtFirstInstance()) {
        return StartResult::SecondInstance;
    }
    application_.setTitle("Quendal");
    createCostWindow();
    createSettingsDialog();
    createSelectionWindow();
    if (!loadTariffLibrary()) {
        services_.dialogs.message(kLibraryMissing, "Quendal - Programmabbruch", platform::DialogIcon::Stop,
                                  platform::DialogButtons::Ok);
        application_.terminate();
        return StartResult::LibraryMissing;
    }
    fillTariffLists();
    loadSettings();
    cost_->Timer.start();
    running_ = true;
    return StartResult::Running;
}

// A second start only points at the first instance: it raises the first one's cost window, or warns when
// that window is hidden or cannot be found. It creates no window and touches no file.
bool Program::pointAtFirstInstance() {
    if (services_.instance.claim()) {
        services_.instance.setRaiseHandler([this] {
            if (cost_ == nullptr || !cost_->visible()) {
                return false;
            }
            cost_->bringToFront();
            return true;
        });
        return true;
    }
    if (services_.instance.askPrimaryToRaise() != platform::SingleInstance::RaiseResult::Raised) {
        services_.dialogs.message(kAlreadyRunningHidden, "Achtung", platform::DialogIcon::Exclamation,
                                  platform::DialogButtons::Ok);
    }
    return false;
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
    announceForm(cost);
}

void Program::createSettingsDialog() {
    settings_ = std::make_unique<ui::SettingsDialog>(application_);
    port::detectPorts(meter_, services_.ports);
    announceForm(*settings_);
}

void Program::createSelectionWindow() {
    selection_ = std::make_unique<ui::SelectionWindow>(application_);
    lines_ = std::make_unique<LineSensing>(meter_, services_.ports, services_.dialogs, *cost_, *settings_);
    tracker_ = std::make_unique<ConnectionTracker>(meter_, services_.clock, *cost_, *settings_, *selection_,
                                                   *lines_);
    connectTrackerHandlers(*tracker_, *lines_, meter_, *cost_, *settings_, *selection_);
    announceForm(*selection_);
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
    core::loadSettings(settingsContext(), services_.clock.now());
}

void Program::showCostWindow() {
    cost_->show();
}

// Every time the cost window becomes visible it minimises itself when the settings say so.
void Program::costWindowShow() {
    if (settingsFile_.readBoundedInteger("Window", "Minimized", 0, -1, 2) == 1) {
        cost_->setWindowState(ui::Form::WindowState::Minimized);
    }
}

} // namespace quendal::core
