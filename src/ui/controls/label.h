// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/control.h"
#include "ui/controls/control_visitor.h"

namespace quendal::ui {

// Measures the width of a text in a font, in pixels; the renderer provides the toolkit's metrics.
class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    virtual int textWidth(std::string_view text, const Font& font) const = 0;
};

// A fixed width per character, for the model without a renderer and for the tests.
class FixedTextMetrics final : public TextMetrics {
  public:
    explicit FixedTextMetrics(int pixelsPerCharacter = 7) : pixelsPerCharacter_(pixelsPerCharacter) {}
    int textWidth(std::string_view text, const Font& font) const override;

  private:
    int pixelsPerCharacter_;
};

// A one-line text. With automatic sizing on, its width follows the width of its text.
class Label : public Control {
  public:
    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }
    using Control::Control;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment) { assign(alignment_, alignment, Change::Alignment); }
    const Font& font() const { return font_; }
    void setFont(Font font) { assign(font_, font, Change::Font); }
    // An opaque label fills its rectangle with its parent's colour; a transparent one lets what lies
    // below it show.
    bool transparent() const { return transparent_; }
    void setTransparent(bool transparent) { assign(transparent_, transparent, Change::Background); }
    // A label in the warning colour draws attention to its text; otherwise it looks as any other label.
    bool warning() const { return warning_; }
    void setWarning(bool warning) { assign(warning_, warning, Change::Colour); }

    bool autoSize() const { return autoSize_; }
    // Turning automatic sizing on fits the width to the text at once.
    void setAutoSize(bool autoSize);

  private:
    void fitWidth();

    std::string text_;
    Alignment alignment_ = Alignment::Left;
    Font font_;
    bool transparent_ = false;
    bool warning_ = false;
    bool autoSize_ = false;
};

} // namespace quendal::ui
