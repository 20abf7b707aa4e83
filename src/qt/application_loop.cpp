// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/application_loop.h"

#include <QCoreApplication>
#include <QThread>

namespace quendal::qt {

// Ties the Qt event loop to the application's end: the observer reacts to a Running change by
// asking the loop to exit once terminated() holds.
void leaveEventLoopAtEnd(const ui::Application& application) {
    if (application.terminated() && QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(application.exitStatus());
    }
}

int runUntilTerminated(const ui::Application& application) {
    if (!application.terminated()) {
        QCoreApplication::exec();
    }
    // The result of exec() is dropped, so both paths report the application's own status.
    return application.exitStatus();
}

ApplicationLoop::ApplicationLoop(ui::Application& application) : application_(application) {
    application_.setObserver(this);
}

ApplicationLoop::~ApplicationLoop() {
    // An observer set later stays registered; only this object's own registration is cleared,
    // which would otherwise dangle.
    if (application_.observer() == this) {
        application_.setObserver(nullptr);
    }
}

void ApplicationLoop::controlChanged(ui::Control& /*control*/, ui::Change change) {
    if (change == ui::Change::Running) {
        leaveEventLoopAtEnd(application_);
    }
}

} // namespace quendal::qt
