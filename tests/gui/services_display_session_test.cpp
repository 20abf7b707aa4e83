// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Qt platform the program chooses from its environment.

#include "qt/display_session.h"

#include <gtest/gtest.h>

namespace quendal::qt {
namespace {

// Where an X display is named, also XWayland's in a Wayland session, the windows are drawn through xcb,
// where the window manager honours stay-on-top, the stored place and the focus; Wayland is the fallback.
// A platform the user chose stands.
TEST(ServicesDisplaySession, AnXDisplayIsChosenUnlessTheUserChoseAPlatform) {
    struct Case {
        const char* userChoice;
        const char* display;
        const char* chosen;
    };
    for (const Case c : {Case{"", ":0", "xcb;wayland"}, Case{"", "", ""}, Case{"wayland", ":0", ""},
                         Case{"offscreen", "", ""}, Case{"xcb", ":1", ""}}) {
        SCOPED_TRACE(std::string(c.userChoice) + " | " + c.display);
        EXPECT_EQ(chosenPlatforms(c.userChoice, c.display), c.chosen);
    }
}

} // namespace
} // namespace quendal::qt
