// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/port_change_watch.h"

#include <QSocketNotifier>

namespace quendal::qt {

// Turns readability of the ports' change descriptor into a takeChanges call from the event loop; a
// negative descriptor leaves the watch idle.
PortChangeWatch::PortChangeWatch(port::PortHardware& ports) {
    const int descriptor = ports.watchChanges();
    if (descriptor < 0) {
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [&ports] { ports.takeChanges(); });
}

// Defined here because unique_ptr's deleter needs the complete QSocketNotifier.
PortChangeWatch::~PortChangeWatch() = default;

} // namespace quendal::qt
