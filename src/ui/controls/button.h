// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/control.h"
#include "ui/controls/control_visitor.h"

#include <functional>

namespace quendal::ui {

// A push button; a picture button shows a glyph instead of a caption.
class Button : public Control {
  public:
    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }
    enum class Glyph { None, ArrowUp, ArrowDown };

    using Control::Control;

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { assign(caption_, std::move(caption), Change::Text); }
    const Font& font() const { return font_; }
    void setFont(Font font) { assign(font_, font, Change::Font); }
    Glyph glyph() const { return glyph_; }
    void setGlyph(Glyph glyph) { assign(glyph_, glyph, Change::Picture); }
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool tabStop) { assign(tabStop_, tabStop, Change::TabStop); }

    // Runs the click handler, as a click of the user does.
    void click() {
        if (onClick) {
            onClick();
        }
    }
    void setFocus() { notify(Change::Focus); }

    std::function<void()> onClick;

  private:
    std::string caption_;
    Font font_;
    Glyph glyph_ = Glyph::None;
    bool tabStop_ = true;
};

} // namespace quendal::ui
