// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Quiet stand-ins for the desktop services of the real composition root, shared by the benchmarks that
// drive the whole program: boxes answered at once (OK, or Yes), one instance, nothing played, notified,
// shown as help or written to standard error, and windows rendered only when asked.

#include "core/program.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/notifier.h"
#include "platform/process.h"
#include "platform/single_instance.h"
#include "platform/sound.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quendal::bench {

class QuietDialogs final : public platform::DialogService {
  public:
    platform::DialogAnswer message(std::string_view, std::string_view, platform::DialogIcon,
                                   platform::DialogButtons buttons) override {
        return buttons == platform::DialogButtons::Ok ? platform::DialogAnswer::Ok
                                                      : platform::DialogAnswer::Yes;
    }
};

class OnlyInstance final : public platform::SingleInstance {
  public:
    bool claim() override { return true; }
    RaiseResult askPrimaryToRaise() override { return RaiseResult::Raised; }
    void setRaiseHandler(std::function<bool()>) override {}
    void setStatusHandler(std::function<std::optional<std::string>(StatusFormat)>) override {}
};

class QuietProcess final : public platform::Process {
  public:
    void runLater(std::function<void()> function) override { function(); }
    void reportError(std::string_view /*text*/) override {}
    [[noreturn]] void endAtOnce(int exitStatus) override { std::_Exit(exitStatus); }
};

class Silence final : public platform::SoundService {
  public:
    void play(const std::filesystem::path&) override {}
};

class NoNotifications final : public platform::Notifier {
  public:
    void notify(std::string_view, const platform::Notification&) override {}
};

class NoHelp final : public platform::HelpService {
  public:
    void showTopic(const std::filesystem::path& /*helpFile*/, std::string_view /*topic*/) override {}
};

// Renders each window as it is created when a renderer is set, else nothing.
class MaybeRendered final : public core::FormCreation {
  public:
    void formCreated(ui::Form& form) override {
        if (renderer) {
            renderer(form);
        }
    }
    std::function<void(ui::Form&)> renderer;
};

} // namespace quendal::bench
