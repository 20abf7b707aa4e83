#pragma once

#include "ui/controls/control.h"

#include <cstdint>
#include <filesystem>

namespace quendal::ui {

class Form;

// The application as the windows see it: its title, help file, hint colour, main form, and the request
// to end it.
class Application : public Control {
  public:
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

    bool terminated() const { return terminated_; }
    void terminate() {
        if (!terminated_) {
            terminated_ = true;
            notify(Change::Running);
        }
    }

  private:
    std::string title_;
    std::filesystem::path helpFile_;
    Form* mainForm_ = nullptr;
    std::uint32_t hintColor_ = 0;
    bool terminated_ = false;
};

} // namespace quendal::ui
