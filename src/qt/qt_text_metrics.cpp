// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/qt_text_metrics.h"

#include "qt/qt_text.h"
#include "qt/render_fonts.h"

#include <QFontMetrics>

namespace quendal::qt {

int QtTextMetrics::textWidth(std::string_view text, const ui::Font& font) const {
    return QFontMetrics(controlFont(font)).horizontalAdvance(toQString(text));
}

} // namespace quendal::qt
