// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "qt/termination_signals.h"

namespace quendal::qt {

// The end of the desktop session (the session manager's request to save) becomes a termination request
// with the number 0. Needs the application of Qt Gui; without one, nothing.
void followSessionEnd(TerminationSignals& terminations);

} // namespace quendal::qt
