// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The meter without windows (quendal --headless) has no window to show its warnings in (the remaining
// time and the amount in the warning colour): each notification is also one line on standard error,
// "summary: body", and goes on to the desktop's notifier as well, where a session has one.

#include "platform/notifier.h"

#include <functional>
#include <string>

namespace quendal::platform {

class NotificationLines final : public Notifier {
  public:
    // Each line goes to `write` (without its line end); by default to standard error.
    explicit NotificationLines(Notifier& desktop, std::function<void(const std::string&)> write = {});

    void notify(std::string_view tag, const Notification& notification) override;

  private:
    Notifier& desktop_;
    std::function<void(const std::string&)> write_;
};

// The notification's line: its summary, and its body after a colon when it has one, line breaks as blanks.
std::string notificationLine(const Notification& notification);

} // namespace quendal::platform
