// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <QApplication>

namespace quendal::qt {

// The Qt platforms the program asks for, from QT_QPA_PLATFORM and DISPLAY: where an X display is named (in
// a Wayland session the one XWayland offers) and the user has chosen no platform, xcb first, where the
// window manager honours stay-on-top, the stored place and the keyboard focus, and Wayland as the fallback.
// Empty: the user's choice, or Qt's own, stands.
std::string chosenPlatforms(std::string_view userChoice, std::string_view display);

// Whether the window system tells the program where its windows are and lets it place them: X11 does,
// Wayland does neither (its windows report the frame's offset as their place).
bool windowSystemTellsPlaces();

// Creates the application object. Where the Qt platform needs a display (xcb or wayland, the default) and
// none is named, it writes the German reason to standard error and gives null; where the named display
// cannot be opened, it writes the reason and ends the process with the status of a program that cannot
// start, instead of Qt's abort. Platforms without a display (QT_QPA_PLATFORM=offscreen, minimal, vnc, ...)
// need none. Qt's own messages while it starts are passed on once it has started. The platform is the one
// chosenPlatforms() names; where that is Wayland, the program says once on standard error what it cannot
// do there.
std::unique_ptr<QApplication> openDisplaySession(int& argc, char** argv);

} // namespace quendal::qt
