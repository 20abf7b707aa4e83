// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The place of a window that stands in the middle of the screen: the forms shown centred and the help
// window.

class QSize;
class QWidget;

namespace quendal::qt {

// Moves a top-level window so that a window of outerSize stands in the middle of the primary screen's
// available area; without a screen it stays where it is.
void moveToScreenCentre(QWidget& window, const QSize& outerSize);

} // namespace quendal::qt
