// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace quendal::platform {

// What the windows need to know of the desktop.
struct SystemMetrics {
    int captionHeight = 18;           // height of a caption bar
    int dialogFrame = 3;              // thickness of a dialog frame
    std::uint32_t infoBackground = 0; // the tooltip background colour, 0xRRGGBB; 0 when the desktop has none
    int screenWidth = 1024;
    int screenHeight = 768;
};

} // namespace quendal::platform
