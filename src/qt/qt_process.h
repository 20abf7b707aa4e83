// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/process.h"

#include <functional>

#include <QObject>

namespace quendal::qt {

// The process under Qt: work for the event loop as queued calls, errors on standard error as
// "quendal: <text>", and the end at once by _Exit after a last clean-up (the single-instance lock and
// socket). Queued calls that have not run when the object goes are dropped.
class QtProcess final : public platform::Process {
  public:
    QtProcess() = default;
    QtProcess(const QtProcess&) = delete;
    QtProcess& operator=(const QtProcess&) = delete;

    // Runs in endAtOnce() before the process ends.
    void setCleanUp(std::function<void()> cleanUp) { cleanUp_ = std::move(cleanUp); }

    void runLater(std::function<void()> function) override;
    void reportError(std::string_view text) override;
    [[noreturn]] void endAtOnce(int exitStatus) override;

  private:
    QObject context_;
    std::function<void()> cleanUp_;
};

} // namespace quendal::qt
