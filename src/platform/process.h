// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string_view>

namespace quendal::platform {

// The running process as start-up and shutdown need it: work for the event loop, standard error, and the
// end at once.
class Process {
  public:
    virtual ~Process() = default;
    // Runs the function from the event loop, after the handler now running has returned.
    virtual void runLater(std::function<void()> function) = 0;
    // Writes one German line to standard error, after the program's name.
    virtual void reportError(std::string_view text) = 0;
    // Ends the process at once with the exit status: nothing that is running goes on, no window is asked.
    [[noreturn]] virtual void endAtOnce(int exitStatus) = 0;
};

} // namespace quendal::platform
