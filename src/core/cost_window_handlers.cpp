// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost window's own handlers: its resize and key release, the entries of its popup menu, and the
// check boxes of the settings dialog that arrange it.

#include "core/program.h"

namespace quendal::core {
namespace {

constexpr std::string_view kCostWindowHelpTopic = "Hlp_xbersicht";

} // namespace

void Program::wireCostWindow() {
    ui::CostWindow& cost = *cost_;
    cost.onResize = [this] {
        costWindowResize();
    };
    cost.onKeyUp = [this](int key) {
        costWindowKeyUp(key);
    };
    // The window system minimises the window, or refuses to; the caption follows what it reports.
    cost.mMinimieren.onClick = [this] {
        cost_->requestWindowState(ui::Form::WindowState::Minimized);
    };
    cost.mHelp.onClick = [this] {
        showHelpTopic(kCostWindowHelpTopic);
    };
    cost.mEigenschaften.onClick = [this] {
        settings_->show();
        settings_->bringToFront();
    };
}

// After every change of the window's size or state: restoring re-applies the stay-on-top choice, and the
// caption always fits the state (minimised it carries the amount or OFFLINE).
void Program::costWindowResize() {
    if (settings_ == nullptr) {
        return; // the settings dialog, which holds the choices, does not exist yet
    }
    if (!cost_->minimized()) {
        cost_->applyStayOnTop(*settings_);
    }
    cost_->showCaption(meter_, *settings_);
}

void Program::costWindowKeyUp(int key) {
    if (key == ui::kKeyF1) {
        showHelpTopic(kCostWindowHelpTopic);
    }
}

// AlwaysOnTop and every display check box, also when the settings load sets them.
void Program::alwaysOnTopClick() {
    cost_->arrangePanels(*settings_);
}

void Program::showHelpTopic(std::string_view topic) {
    services_.help.showTopic(application_.helpFile(), topic);
}

} // namespace quendal::core
