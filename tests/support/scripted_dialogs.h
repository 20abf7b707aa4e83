// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/dialogs.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace quendal::testing {

// Records every message box and answers from a script: queued answers first, then OK for an OK box and
// the default answer (Yes unless set) for a Yes/No box.
class ScriptedDialogs final : public platform::DialogService {
  public:
    struct Shown {
        std::string text;
        std::string caption;
        platform::DialogIcon icon;
        platform::DialogButtons buttons;
        platform::DialogAnswer answer;
    };

    platform::DialogAnswer message(std::string_view text, std::string_view caption, platform::DialogIcon icon,
                                   platform::DialogButtons buttons) override;

    void queueAnswer(platform::DialogAnswer answer) { queued_.push_back(answer); }
    void setDefaultAnswer(platform::DialogAnswer answer) { defaultAnswer_ = answer; }
    // Runs inside each box before it answers, as ticks do inside a real box's event loop.
    std::function<void()> whileShown;

    const std::vector<Shown>& shown() const { return shown_; }
    std::vector<std::string> captions() const;

  private:
    std::deque<platform::DialogAnswer> queued_;
    platform::DialogAnswer defaultAnswer_ = platform::DialogAnswer::Yes;
    std::vector<Shown> shown_;
};

} // namespace quendal::testing
