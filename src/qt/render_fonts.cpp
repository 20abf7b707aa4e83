// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/render_fonts.h"

#include <QFontMetrics>

namespace quendal::qt {
namespace {

// Below this a text is no longer readable, whatever line height is asked for.
constexpr int kSmallestPixelSize = 6;

} // namespace

QFont fontWithLineHeight(const QString& family, int lineHeight, bool bold) {
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    int pixelSize = lineHeight;
    font.setPixelSize(pixelSize);
    while (pixelSize > kSmallestPixelSize && QFontMetrics(font).height() > lineHeight) {
        font.setPixelSize(--pixelSize);
    }
    return font;
}

QFont controlFont(const ui::Font& font) {
    return fontWithLineHeight(QString::fromLatin1(kFontFamily), font.lineHeight, font.bold);
}

QFont tabFont() {
    return fontWithLineHeight(QString::fromLatin1(kFontFamily), kTabLineHeight, false);
}

} // namespace quendal::qt
