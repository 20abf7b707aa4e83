// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The fonts of the windows: the desktop's sans-serif user-interface font at the pixel size the model
// gives, and the smaller font of the notebook tabs.

#include "ui/controls/control.h"

#include <QFont>

namespace quendal::qt {

inline constexpr int kTabFontPixelSize = 11;

// The font of a control whose model font is `font` (13 pixels, not bold, unless the model says otherwise).
QFont controlFont(const ui::Font& font);
// The font of the tab captions of a notebook.
QFont tabFont();

} // namespace quendal::qt
