// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/qt_process.h"

#include "platform/standard_error.h"

#include <cstdio>
#include <cstdlib>

#include <QMetaObject>

namespace quendal::qt {

void QtProcess::runLater(std::function<void()> function) {
    // The queued call owns the function object and frees it once it has run or been dropped.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
    QMetaObject::invokeMethod(&context_, std::move(function), Qt::QueuedConnection);
}

void QtProcess::reportError(std::string_view text) {
    platform::writeStandardError(text);
}

void QtProcess::endAtOnce(int exitStatus) {
    if (cleanUp_) {
        cleanUp_();
    }
    std::fflush(nullptr);
    std::_Exit(exitStatus);
}

} // namespace quendal::qt
