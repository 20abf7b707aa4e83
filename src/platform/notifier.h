// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace quendal::platform {

// A message of the desktop's notification service: a summary line and, below it, a plain text.
struct Notification {
    std::string summary;
    std::string body;
    // How long the desktop shows it; 0 or less leaves that to the desktop.
    int expireMilliseconds = 0;
    friend bool operator==(const Notification&, const Notification&) = default;
};

// Desktop notifications, shown beside the program.
class Notifier {
  public:
    virtual ~Notifier() = default;
    // Shows the notification and returns at once. One shown before under the same `tag` is replaced by it
    // rather than joined by a second one. Without a notification service nothing is shown, and nothing
    // breaks.
    virtual void notify(std::string_view tag, const Notification& notification) = 0;
};

} // namespace quendal::platform
