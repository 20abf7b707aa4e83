// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/help.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quendal::testing {

// Records the help jumps, in order.
class FakeHelp final : public platform::HelpService {
  public:
    struct Request {
        std::filesystem::path file;
        std::string topic;
        friend bool operator==(const Request&, const Request&) = default;
    };
    void showTopic(const std::filesystem::path& helpFile, std::string_view topic) override {
        requests.push_back({helpFile, std::string(topic)});
    }
    std::vector<Request> requests;
};

} // namespace quendal::testing
