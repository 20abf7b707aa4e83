// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x11_program_windows.h"

#include "support/wait_until.h"

#include <algorithm>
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
    const std::vector<unsigned long> before = x11.visibleWindowsOfClass("quendal");
    // The menu: the window of the program shown since.
    std::vector<unsigned long> menu;
    const auto menuShown = [&] {
        menu.clear();
        for (const unsigned long window : x11.visibleWindowsOfClass("quendal")) {
            if (std::find(before.begin(), before.end(), window) == before.end()) {
                menu.push_back(window);
            }
        }
        return !menu.empty();
    };
    // The window manager may still move a window it has just mapped, and a compositor may lose a click now
    // and then while it follows the pointer: each click goes where the window is at that moment, until the
    // menu opens.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    constexpr int kClicks = 3;
    bool opened = false;
    for (int attempt = 0; attempt < kClicks && !opened; ++attempt) {
        const std::optional<WindowGeometry> g = x11.geometry(cost);
        if (!g) {
            return false;
        }
        x11.click(g->x + 50, g->y + 9, 3);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        opened = waitUntil(menuShown, std::max(left / (kClicks - attempt), std::chrono::milliseconds(0)));
    }
    if (!opened) {
        return false;
    }
    // The menu takes the keyboard in its own time after it shows: a key that came before leaves it open, and
    // is pressed again.
    const auto menuGone = [&] {
        const std::vector<unsigned long> shown = x11.visibleWindowsOfClass("quendal");
        return std::none_of(menu.begin(), menu.end(), [&](unsigned long window) {
            return std::find(shown.begin(), shown.end(), window) != shown.end();
        });
    };
    constexpr int kKeys = 3;
    for (int attempt = 0; attempt < kKeys; ++attempt) {
        x11.input({"key", key});
        if (waitUntil(menuGone, timeout / kKeys)) {
            return true;
        }
    }
    return false;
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
