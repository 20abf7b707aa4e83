// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/notification_lines.h"

#include "base/text.h"
#include "platform/standard_error.h"

#include <utility>

namespace quendal::platform {

// Turns a notification into one line of text for the write function, then passes the notification
// on unchanged, with its tag, to the desktop notifier, which is held by reference and so must
// outlive this object.
NotificationLines::NotificationLines(Notifier& desktop, std::function<void(const std::string&)> write)
    : desktop_(desktop), write_(std::move(write)) {
    // Calling an empty std::function would throw, so the default argument is replaced here.
    if (!write_) {
        write_ = [](const std::string& line) {
            writeStandardError(line);
        };
    }
}

void NotificationLines::notify(std::string_view tag, const Notification& notification) {
    write_(notificationLine(notification));
    desktop_.notify(tag, notification);
}

std::string notificationLine(const Notification& notification) {
    std::string line = oneLine(notification.summary);
    if (!notification.body.empty()) {
        line += ": " + oneLine(notification.body);
    }
    return line;
}

} // namespace quendal::platform
