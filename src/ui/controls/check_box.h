// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/control.h"
#include "ui/controls/control_visitor.h"

#include <functional>

namespace quendal::ui {

// A check box. Every change of its state runs the click handler, also a change made by the program;
// setting the state it already has runs nothing.
class CheckBox : public Control {
  public:
    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }
    using Control::Control;

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { assign(caption_, std::move(caption), Change::Text); }
    bool checked() const { return checked_; }
    void setChecked(bool checked) {
        if (assign(checked_, checked, Change::Checked) && onClick) {
            onClick();
        }
    }

    std::function<void()> onClick;

  private:
    std::string caption_;
    bool checked_ = false;
};

} // namespace quendal::ui
