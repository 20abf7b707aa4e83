// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/notifier.h"

#include <string>
#include <vector>

namespace quendal::testing {

// Records the notifications the logic shows, in order, each with its tag.
class FakeNotifier final : public platform::Notifier {
  public:
    struct Shown {
        std::string tag;
        platform::Notification notification;
    };
    void notify(std::string_view tag, const platform::Notification& notification) override {
        shown.push_back({std::string(tag), notification});
    }
    std::vector<Shown> shown;
};

} // namespace quendal::testing
