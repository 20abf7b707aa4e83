// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Runs the watches of the COM ports where they cannot hold up the user-interface thread. Each sampling of a
// port asks for a cycle of its watch and takes the view that the previous cycle left; the worker thread
// serves the requests and sleeps otherwise. A port that is no longer asked about (another port was chosen)
// has its watch ended, and with it its descriptor, after a few seconds. For the tests the worker can also
// serve each request at once on the asking thread.

#include "port/device_watch.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace quendal::port {

using SteadyClock = std::function<SteadyTime()>;

class WatchWorker {
  public:
    enum class Mode {
        Background, // a thread of its own serves the requests
        Inline,     // each request is served at once on the asking thread
    };

    WatchWorker(LinuxSystemPaths paths, Mode mode, SteadyClock now, DeviceOpener open);
    ~WatchWorker();
    WatchWorker(const WatchWorker&) = delete;
    WatchWorker& operator=(const WatchWorker&) = delete;

    // One sampling of COM port (1 to 4), configured as `device`: gives the view of the latest cycle of its
    // watch (nothing before the first) and asks for the next one, without waiting for it. Inline, the cycle
    // runs first and the view is its own.
    std::optional<PortView> sample(int port, const std::filesystem::path& device);
    // Waits until every request made so far has been served (for tests of the background mode).
    void waitUntilServed();

  private:
    struct Slot {
        bool pending = false;
        std::filesystem::path device;
        SteadyTime lastRequest{};
        std::optional<PortView> latest;     // set from the first cycle of a watch until the watch ends
        std::unique_ptr<DeviceWatch> watch; // touched only by the serving thread
    };

    void run();
    void serve(std::unique_lock<std::mutex>& lock);
    bool anyPending() const;
    bool anyActive() const;

    LinuxSystemPaths paths_;
    Mode mode_;
    SteadyClock now_;
    DeviceOpener open_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable served_;
    std::array<Slot, 4> slots_;
    bool serving_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace quendal::port
