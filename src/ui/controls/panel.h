// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/control.h"
#include "ui/controls/control_visitor.h"

namespace quendal::ui {

// A panel with a lowered bevel; it may carry a caption (a small status panel) and a hint.
class Panel : public Container {
  public:
    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }
    using Container::Container;
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { assign(caption_, std::move(caption), Change::Text); }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment) { assign(alignment_, alignment, Change::Alignment); }

  private:
    std::string caption_;
    Alignment alignment_ = Alignment::Center;
};

// A framed group of controls with a caption.
class GroupBox : public Container {
  public:
    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }
    using Container::Container;
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { assign(caption_, std::move(caption), Change::Text); }

  private:
    std::string caption_;
};

// A sunken frame that holds other controls (the frame around the selection countdown).
class Bevel : public Container {
  public:
    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }
    using Container::Container;
};

} // namespace quendal::ui
