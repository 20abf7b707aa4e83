// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/label.h"

#include "base/text.h"
#include "ui/controls/form.h"

namespace quendal::ui {

int FixedTextMetrics::textWidth(std::string_view text, const Font& /*font*/) const {
    // At the default 7 pixels, five characters measure 35; the font plays no part.
    return static_cast<int>(characterCount(text)) * pixelsPerCharacter_;
}

void Label::setText(std::string text) {
    // The assignment comes first, so fitWidth() measures the new text; an equal text leaves the
    // width alone.
    if (assign(text_, std::move(text), Change::Text) && autoSize_) {
        fitWidth();
    }
}

void Label::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    if (autoSize_) {
        fitWidth();
    }
}

void Label::fitWidth() {
    const Form* owner = form();
    // Serves a label outside a form or in a form without metrics; being static, it outlives the
    // reference taken below.
    static const FixedTextMetrics fallback;
    const TextMetrics& metrics =
        owner != nullptr && owner->textMetrics() != nullptr ? *owner->textMetrics() : fallback;
    setWidth(metrics.textWidth(text_, font_));
}

} // namespace quendal::ui
