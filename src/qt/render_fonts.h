// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The fonts of the windows. The windows' pixel geometry was made for a system font whose lines are 13
// pixels high (ascent plus descent; its letters are about 11 pixels), and for tab captions whose lines
// are 11 pixels high. The renderer draws in DejaVu Sans, the sans serif that Debian desktops have and
// that the windows are measured with, at the largest size whose line is no higher than that; a desktop
// without it gets fontconfig's sans serif in its place, sized the same way.

#include "ui/controls/control.h"

#include <QFont>

namespace quendal::qt {

inline constexpr const char* kFontFamily = "DejaVu Sans";
inline constexpr int kTabLineHeight = 11;

// The largest size of `family` (or of the sans serif fontconfig puts in its place) whose line, ascent
// plus descent, is at most `lineHeight` pixels high.
QFont fontWithLineHeight(const QString& family, int lineHeight, bool bold);
// The font of a control whose model font is `font` (lines of 13 pixels, not bold, unless the model says
// otherwise).
QFont controlFont(const ui::Font& font);
// The font of the tab captions of a notebook.
QFont tabFont();

} // namespace quendal::qt
