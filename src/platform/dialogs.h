// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace quendal::platform {

enum class DialogIcon { Stop, Exclamation, Warning, Question, Information };
enum class DialogButtons { Ok, YesNo };
enum class DialogAnswer { Ok, Yes, No };

// Message boxes. The real service shows a modal box whose event loop keeps delivering ticks; the scripted
// one in the tests records each box and answers from a script.
class DialogService {
  public:
    virtual ~DialogService() = default;
    virtual DialogAnswer message(std::string_view text, std::string_view caption, DialogIcon icon,
                                 DialogButtons buttons) = 0;
};

} // namespace quendal::platform
