// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Watches the descriptor that the ports report their changes on (port::PortHardware::watchChanges) in the
// event loop and lets the ports take the changes as soon as one waits: the event loop serves a readable
// descriptor before a timer that is due in the same round, so the tick after a change sees it. Qt Core
// only.

#include "port/port_hardware.h"

#include <memory>

class QSocketNotifier;

namespace quendal::qt {

class PortChangeWatch {
  public:
    // Must go before `ports`.
    explicit PortChangeWatch(port::PortHardware& ports);
    ~PortChangeWatch();
    PortChangeWatch(const PortChangeWatch&) = delete;
    PortChangeWatch& operator=(const PortChangeWatch&) = delete;

  private:
    std::unique_ptr<QSocketNotifier> notifier_; // none for ports read at every sampling
};

} // namespace quendal::qt
