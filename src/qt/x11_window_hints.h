// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window manager hints of a window on X11 that Qt's window flags cannot state.

#include <chrono>
#include <functional>

class QObject;
class QWindow;

namespace quendal::qt {

// Lets the window manager minimise the window, or no longer, while its border still asks for no minimise
// button: the minimise function of the Motif hints (_MOTIF_WM_HINTS) is switched, their decorations stay.
// Qt couples the two (Qt::WindowMinimizeButtonHint sets both, its absence clears both); a window manager
// that honours the functions refuses to minimise a window without it (mutter), and one that draws its
// buttons from them shows a minimise button for it (xfwm4). Qt writes the hints anew whenever the window's
// flags change and whenever it makes the native window, so this is called after each. Nothing happens off
// X11, for a window whose native window does not exist, or whose hints restrict no function.
void allowMinimize(QWindow& window, bool allowed);

// Whether the window manager offers to minimise the window: its _NET_WM_ALLOWED_ACTIONS holds the minimise,
// or it keeps no such list (off X11 too). The window manager reads new hints in its own time (mutter does);
// a request before it has read them is refused.
bool minimizeOffered(QWindow& window);

// Calls `offered` once the window manager offers to minimise the window: at once when it does already,
// else at the first change of the window's _NET_WM_ALLOWED_ACTIONS that offers it, at the latest after
// `limit` (a window manager that never offers it refuses the request then). Returns the watch, which ends
// after the call (nullptr when the call was made at once); deleting it or `context`, or the window's end,
// drops the call.
QObject* whenMinimizeOffered(QWindow& window, std::chrono::milliseconds limit, QObject& context,
                             std::function<void()> offered);

} // namespace quendal::qt
