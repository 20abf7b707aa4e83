// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Text widths as Qt draws them, so that a label sized to its text gets exactly the room its text needs.

#include "ui/controls/label.h"

namespace quendal::qt {

class QtTextMetrics final : public ui::TextMetrics {
  public:
    // The advance width of the text in the font the renderer gives a control with this model font.
    int textWidth(std::string_view text, const ui::Font& font) const override;
};

} // namespace quendal::qt
