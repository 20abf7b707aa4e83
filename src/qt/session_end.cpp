// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/session_end.h"

#include <QGuiApplication>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

namespace quendal::qt {

void followSessionEnd([[maybe_unused]] TerminationSignals& terminations) {
#if QT_CONFIG(sessionmanager)
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // Direct, as Qt asks: the data must be saved before the session manager goes on.
        QObject::connect(
            application, &QGuiApplication::commitDataRequest, &terminations,
            [&terminations](QSessionManager&) { emit terminations.terminationRequested(0); },
            Qt::DirectConnection);
    }
#endif
}

} // namespace quendal::qt
