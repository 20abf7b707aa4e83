// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window manager hints of a window on X11 that Qt's window flags cannot state.

class QWindow;

namespace quendal::qt {

// Lets the window manager minimise the window while its border still asks for no minimise button: the
// Motif hints (_MOTIF_WM_HINTS) gain the minimise function and keep their decorations. Qt couples the two
// (Qt::WindowMinimizeButtonHint sets both, its absence clears both), and a window manager that honours the
// functions (mutter, xfwm4) refuses to minimise a window without it. Qt writes the hints anew whenever the
// window's flags change and whenever it makes the native window, so this is called after each. Nothing
// happens off X11, for a window whose native window does not exist, or whose hints restrict no function.
void allowMinimizeWithoutButton(QWindow& window);

} // namespace quendal::qt
