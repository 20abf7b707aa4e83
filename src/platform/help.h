// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string_view>

namespace quendal::platform {

// Help jumps: shows one topic of the application's help file. The help file is HTML with one anchor per
// topic identifier ("Hlp_xbersicht", ...).
class HelpService {
  public:
    virtual ~HelpService() = default;
    // Shows the topic in the help window and returns at once. A help file or topic that is missing gives
    // a message in the help window, never an error.
    virtual void showTopic(const std::filesystem::path& helpFile, std::string_view topic) = 0;
};

} // namespace quendal::platform
