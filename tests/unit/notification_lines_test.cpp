// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The meter without windows writes each warning as a line and still hands it to the desktop.

#include "platform/notification_lines.h"
#include "support/fake_notifier.h"

#include <gtest/gtest.h>

namespace quendal::platform {
namespace {

TEST(NotificationLines, EachWarningIsOneLineAndStillGoesToTheDesktop) {
    testing::FakeNotifier desktop;
    std::vector<std::string> lines;
    NotificationLines notifier(desktop, [&lines](const std::string& line) { lines.push_back(line); });

    notifier.notify("unit", {"Nächste Einheit in 5 Sekunden", "Nahzone, bisher DM 1,38", 5000});
    notifier.notify("budget", {"Budget für Dezember zu 80 % erreicht: DM 40,12 von DM 50,00", "", 0});
    notifier.notify("unit", {"Nächste Einheit in 4 Sekunden", "Zeile eins\r\nZeile zwei", 4000});

    EXPECT_EQ(lines, (std::vector<std::string>{"Nächste Einheit in 5 Sekunden: Nahzone, bisher DM 1,38",
                                               "Budget für Dezember zu 80 % erreicht: DM 40,12 von DM 50,00",
                                               "Nächste Einheit in 4 Sekunden: Zeile eins Zeile zwei"}));
    ASSERT_EQ(desktop.shown.size(), 3u);
    EXPECT_EQ(desktop.shown[1].tag, "budget");
    EXPECT_EQ(desktop.shown[2].notification.body, "Zeile eins\r\nZeile zwei") << "the desktop's own text";
}

} // namespace
} // namespace quendal::platform
