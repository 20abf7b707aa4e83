// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/unit_signal.h"

#include <filesystem>
#include <system_error>

namespace quendal::core {

// Only a regular file is handed to the sound service: a FIFO or a device of that name would hold up the
// sound thread.
void UnitSignal::play() {
    if (!switch_.checked() || meter_.wavFileName.empty()) {
        return;
    }
    const std::filesystem::path file(meter_.wavFileName);
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) {
        sound_.play(file);
    }
}

} // namespace quendal::core
