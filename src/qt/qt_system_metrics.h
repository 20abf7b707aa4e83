// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/system_metrics.h"

namespace quendal::qt {

// The desktop's metrics as the application's style and the primary screen give them. Without a
// QApplication or a screen the defaults of SystemMetrics stay.
platform::SystemMetrics systemMetrics();

} // namespace quendal::qt
