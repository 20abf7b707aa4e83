// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include <QApplication>

namespace quendal::qt {

// Creates the application object. Where the Qt platform needs a display (xcb or wayland, the default) and
// none is named, it writes the German reason to standard error and gives null; where the named display
// cannot be opened, it writes the reason and ends the process with the status of a program that cannot
// start, instead of Qt's abort. Platforms without a display (QT_QPA_PLATFORM=offscreen, minimal, vnc, ...)
// need none. Qt's own messages while it starts are passed on once it has started.
std::unique_ptr<QApplication> openDisplaySession(int& argc, char** argv);

} // namespace quendal::qt
