// The settings dialog's handlers: its show and hide, which block and free the cost window's popup menu
// and Start button, and the check boxes of its page "Ansicht".

#include "core/program.h"
#include "core/selection_steps.h"

namespace quendal::core {

void Program::wireSettingsDialog() {
    ui::SettingsDialog& settings = *settings_;
    settings.onShow = [this] {
        settingsDialogShow();
    };
    settings.onHide = [this] {
        settingsDialogHide();
    };
    // Closing the dialog only hides it; its controls keep their values until the settings are saved.
    settings.OKButton.onClick = [this] {
        settings_->close();
    };
    settings.AlwaysOnTop.onClick = [this] {
        alwaysOnTopClick();
    };
    for (ui::CheckBox* box : settings.displayCheckBoxes) {
        box->onClick = [this] {
            alwaysOnTopClick();
        };
    }
}

// While the dialog is shown neither a menu entry nor a manual start or stop can be used.
void Program::settingsDialogShow() {
    blockStartControls(*cost_);
}

void Program::settingsDialogHide() {
    freeStartControls(*cost_, *settings_);
}

} // namespace quendal::core
