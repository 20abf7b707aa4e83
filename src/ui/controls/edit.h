// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/control.h"
#include "ui/controls/control_visitor.h"

#include <functional>

namespace quendal::ui {

// A one-line edit field. Every change of its text runs the change handler, also a change made by the
// program; the text stays as it was typed or set. The maximum length limits what the user types; an edit
// mask (in the form "00;1; ": the mask, whether literals are kept, the blank character) restricts the
// input of the user.
class Edit : public Control {
  public:
    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }
    using Control::Control;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    int maxLength() const { return maxLength_; }
    void setMaxLength(int maxLength) { assign(maxLength_, maxLength, Change::MaxLength); }
    const std::string& editMask() const { return editMask_; }
    void setEditMask(std::string mask) { assign(editMask_, std::move(mask), Change::EditMask); }
    void setFocus() { notify(Change::Focus); }

    std::function<void()> onChange;

  private:
    std::string text_;
    std::string editMask_;
    int maxLength_ = 0; // 0 = no limit
};

} // namespace quendal::ui
