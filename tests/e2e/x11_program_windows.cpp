// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x11_program_windows.h"

#include "support/wait_until.h"

#include <cstdlib>
#include <optional>
#include <vector>

namespace quendal::testing {

std::filesystem::path screenshotPath(const ProgramRunner& runner, const std::string& name) {
    const char* directory = std::getenv("QUENDAL_SCREENSHOT_DIR");
    return (directory != nullptr && *directory != '\0' ? std::filesystem::path(directory) : runner.home()) /
           name;
}

std::pair<int, int> pngSize(const std::filesystem::path& file) {
    const std::string data = readFile(file);
    if (data.size() < 24 || data.compare(1, 3, "PNG") != 0) {
        return {0, 0};
    }
    const auto number = [&](std::size_t at) {
        int value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            value = value * 256 + static_cast<unsigned char>(data[at + i]);
        }
        return value;
    };
    return {number(16), number(20)};
}

bool chooseFromPopupMenu(const X11Session& x11, unsigned long cost, const std::string& key,
                         std::chrono::milliseconds timeout) {
    const std::optional<WindowGeometry> g = x11.geometry(cost);
    if (!g) {
        return false;
    }
    const std::size_t windowsBefore = x11.visibleWindowsOfClass("quendal").size();
    // A compositor may lose a click now and then while it follows the pointer: a second one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        x11.click(g->x + 50, g->y + 9, 3);
        if (waitUntil([&] { return x11.visibleWindowsOfClass("quendal").size() != windowsBefore; },
                      timeout / 2)) {
            x11.input({"key", key});
            return true;
        }
    }
    return false; // the menu did not open
}

unsigned long openSettingsDialog(const X11Session& x11, unsigned long cost,
                                 std::chrono::milliseconds timeout) {
    if (!chooseFromPopupMenu(x11, cost, "i", timeout)) {
        return 0;
    }
    const std::vector<unsigned long> dialogs = x11.waitForWindows("^Eigenschaften von Quendal$", timeout);
    return dialogs.size() == 1 ? dialogs.front() : 0;
}

} // namespace quendal::testing
