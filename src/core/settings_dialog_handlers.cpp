// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings dialog's handlers: its show and hide, which block and free the cost window's popup menu
// and Start button, the check boxes of its page "Ansicht", the help of each page, the reset of the
// extremes and the length of the destination selection.

#include "core/extremes_reset.h"
#include "core/program.h"
#include "core/selection_steps.h"
#include "core/wait_for_time.h"

#include <array>

namespace quendal::core {
namespace {

// The help topic of each page, by the page's index.
constexpr std::array<std::string_view, 5> kPageHelpTopics = {"Hlp_Ansicht", "Hlp_Gebxhren", "Hlp_Telefonv",
                                                             "Hlp_Optionen", "Hlp_Info"};
static_assert(kPageHelpTopics.size() == ui::SettingsDialog::kInfoPage + 1);

} // namespace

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
    settings.HelpButton.onClick = [this] {
        showPageHelp();
    };
    // Every key released in the dialog reaches it before its control; only F1 is the dialog's.
    settings.onKeyUp = [this](int key) {
        if (key == ui::kKeyF1) {
            showPageHelp();
        }
    };
    settings.ResetExtremButton.onClick = [this] {
        resetExtremes(meter_, *cost_, *settings_, countedDialogs_);
    };
    settings.WaitMoreButton.onClick = [this] {
        WaitMoreButtonClick(meter_, *settings_);
    };
    settings.Waitlessbutton.onClick = [this] {
        WaitlessbuttonClick(meter_, *settings_);
    };
}

// The topic of the open page; with no page open there is nothing to show.
void Program::showPageHelp() {
    const int page = settings_->Register.pageIndex();
    if (page >= 0 && page < static_cast<int>(kPageHelpTopics.size())) {
        showHelpTopic(kPageHelpTopics[static_cast<std::size_t>(page)]);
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
