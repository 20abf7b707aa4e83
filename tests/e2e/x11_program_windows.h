// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window tests do with the real program's windows under Xvfb: their fixture, where their
// screenshots go, the size of a PNG, and opening the settings dialog through the cost window's popup menu.

#include "program_runner.h"
#include "x11_session.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace quendal::testing {

// An X display with the window manager and a program directory with the sample tariff library; skipped
// where the X programs are not installed.
class ProgramOnX11 : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!x11.available()) {
            GTEST_SKIP() << "Xvfb, openbox, xprop, xwininfo oder xdotool fehlen";
        }
        ASSERT_TRUE(x11.ready()) << x11.failure();
        runner.installTariff();
    }

    X11Session x11{true};
    ProgramRunner runner;
};

// In QUENDAL_SCREENSHOT_DIR when it is set (scripts/screenshots.sh keeps them in docs/), else in the
// program directory of the run.
std::filesystem::path screenshotPath(const ProgramRunner& runner, const std::string& name);

// The width and height in a PNG's header; 0, 0 for a file that is no PNG.
std::pair<int, int> pngSize(const std::filesystem::path& file);

// Right-clicks the cost window and presses the key of an entry of its popup menu, until the menu has
// closed; false when the menu does not open, or does not close, within the timeout.
bool chooseFromPopupMenu(const X11Session& x11, unsigned long cost, const std::string& key,
                         std::chrono::milliseconds timeout);

// Right-clicks the cost window and chooses "E&igenschaften"; the dialog's window, or 0 when it does not
// come within the timeout.
unsigned long openSettingsDialog(const X11Session& x11, unsigned long cost,
                                 std::chrono::milliseconds timeout);

} // namespace quendal::testing
