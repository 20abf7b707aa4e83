// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The event loop of the application: whatever ends the program terminates the application, and its end
// leaves the loop with the application's exit status. Qt Core only, for the windows and the meter without
// them alike.

#include "ui/controls/application.h"

namespace quendal::qt {

// Leaves the running event loop with the exit status once the application has ended. Outside an event loop
// there is nothing to leave (runUntilTerminated checks for the end before it enters the loop), and an exit
// then would make every later event loop return at once.
void leaveEventLoopAtEnd(const ui::Application& application);

// Runs the event loop until the application is terminated and returns its exit status; an application
// that ended before (during start-up) enters no loop.
int runUntilTerminated(const ui::Application& application);

// The application's observer where no window is rendered: it only leaves the event loop at the end.
class ApplicationLoop final : public ui::ControlObserver {
  public:
    explicit ApplicationLoop(ui::Application& application);
    ~ApplicationLoop() override;
    ApplicationLoop(const ApplicationLoop&) = delete;
    ApplicationLoop& operator=(const ApplicationLoop&) = delete;

    void controlChanged(ui::Control& control, ui::Change change) override;

  private:
    ui::Application& application_;
};

} // namespace quendal::qt
