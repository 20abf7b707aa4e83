// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/control.h"
#include "ui/controls/control_visitor.h"

#include <functional>

namespace quendal::ui {

// One entry of a popup menu, or a separator.
class MenuItem : public Control {
  public:
    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }
    MenuItem(Container* menu, std::string name, std::string caption, bool separator = false)
        : Control(menu, std::move(name)), caption_(std::move(caption)), separator_(separator) {}

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { assign(caption_, std::move(caption), Change::Text); }
    bool separator() const { return separator_; }

    void click() {
        if (onClick) {
            onClick();
        }
    }

    std::function<void()> onClick;

  private:
    std::string caption_;
    bool separator_;
};

// A popup menu; while its automatic popup is off a right click does not open it.
class PopupMenu : public Container {
  public:
    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }
    using Container::Container;
    bool autoPopup() const { return autoPopup_; }
    void setAutoPopup(bool on) { assign(autoPopup_, on, Change::AutoPopup); }

  private:
    bool autoPopup_ = true;
};

} // namespace quendal::ui
