// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/control.h"
#include "ui/controls/control_visitor.h"

#include <cstdint>
#include <filesystem>

namespace quendal::ui {

class Form;

// The application as the windows see it: its title, help file, hint colour, main form, its life (start-up,
// running, ended) and the status it ends with.
class Application : public Control {
  public:
    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }
    Application() : Control(nullptr, "Application") {}

    const std::string& title() const { return title_; }
    void setTitle(std::string title) { assign(title_, std::move(title), Change::Text); }
    const std::filesystem::path& helpFile() const { return helpFile_; }
    void setHelpFile(std::filesystem::path file) { helpFile_ = std::move(file); }
    // 0xRRGGBB; 0 keeps the platform's default hint colour.
    std::uint32_t hintColor() const { return hintColor_; }
    void setHintColor(std::uint32_t color) { assign(hintColor_, color, Change::Hint); }

    // The first form registered is the main form: closing it ends the application.
    Form* mainForm() const { return mainForm_; }
    void registerForm(Form& form) {
        if (mainForm_ == nullptr) {
            mainForm_ = &form;
        }
    }

    // Start-up has completed: the windows exist, the settings are read, the message loop may run.
    bool running() const { return phase_ == Phase::Running; }
    void beginRunning() {
        if (phase_ == Phase::StartingUp) {
            phase_ = Phase::Running;
        }
    }
    // The end has been requested; nothing runs the application again.
    bool terminated() const { return phase_ == Phase::Ended; }
    void terminate() {
        if (phase_ != Phase::Ended) {
            phase_ = Phase::Ended;
            notify(Change::Running);
        }
    }

    // The status the process ends with: 0 unless something set another.
    int exitStatus() const { return exitStatus_; }
    void setExitStatus(int status) { exitStatus_ = status; }

  private:
    enum class Phase { StartingUp, Running, Ended };

    std::string title_;
    std::filesystem::path helpFile_;
    Form* mainForm_ = nullptr;
    std::uint32_t hintColor_ = 0;
    Phase phase_ = Phase::StartingUp;
    int exitStatus_ = 0;
};

} // namespace quendal::ui
