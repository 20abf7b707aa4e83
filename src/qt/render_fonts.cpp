// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/render_fonts.h"

#include <QFontDatabase>

namespace quendal::qt {
namespace {

QFont sansSerif(int pixelSize, bool bold) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

QFont controlFont(const ui::Font& font) {
    return sansSerif(font.pixelSize, font.bold);
}

QFont tabFont() {
    return sansSerif(kTabFontPixelSize, false);
}

} // namespace quendal::qt
