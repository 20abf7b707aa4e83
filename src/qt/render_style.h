// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The look of the windows. Their geometry is fixed in pixels and measured in Qt's Fusion style with the
// renderer's fonts; another style (the desktop's platform theme may choose one) gives group boxes, radio
// buttons and fields other margins, and the captions no longer fit. So the program's windows are drawn
// in Fusion, on every desktop.

namespace quendal::qt {

// Makes Fusion the application's style; call once the application object exists.
void useWindowStyle();

} // namespace quendal::qt
