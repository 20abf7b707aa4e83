// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace quendal::qt {

// The program's icon, a golden coin with "Pf" on it: the pictures of the hicolor icon theme that the
// installation ships, rendered from data/icons/quendal.svg and built into the program. All three windows
// show it.
QIcon applicationIcon();

} // namespace quendal::qt
