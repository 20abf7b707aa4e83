// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Runs the watches of the COM ports where they cannot hold up the user-interface thread. Each sampling of a
// port asks for a cycle of its watch and takes the view that the previous cycle left; the worker thread
// serves the requests and sleeps otherwise. Only the chosen port is sampled, so the first sampling of
// another port ends the watches of the others, and with them their descriptors. A watch ends in no other
// way while the worker runs: a port that is not sampled for a while (the user interface stands still) gets
// a cycle of its own from the worker, which keeps its descriptor while another program holds the port and
// lets go of it once the holder has gone. For the tests the worker can also serve each request at once on
// the asking thread, or take its turns only when told to.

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
        Manual,     // the requests wait for turn(), which stands for the thread's turns
    };

    WatchWorker(LinuxSystemPaths paths, Mode mode, SteadyClock now, DeviceOpener open);
    ~WatchWorker();
    WatchWorker(const WatchWorker&) = delete;
    WatchWorker& operator=(const WatchWorker&) = delete;

    // One sampling of COM port (1 to 4), configured as `device`: gives the view of the latest cycle of its
    // watch (nothing before the first) and asks for the next one, without waiting for it. Inline, the cycle
    // runs first and the view is its own. The watches of the other ports end.
    std::optional<PortView> sample(int port, const std::filesystem::path& device);
    // Waits until every request made so far has been served (for tests of the background mode).
    void waitUntilServed();
    // One turn of the worker, as its thread takes it when woken by a request or after a while without
    // one: the watches that are to end end, the requested cycles run, and so does a cycle of every watch
    // that was not asked about for a while. Only outside the background mode, on the asking thread.
    void turn();

  private:
    struct Slot {
        bool watched = false; // sampled since its watch last ended
        bool pending = false; // a sampling asked for a cycle
        bool ending = false;  // another port was sampled: the watch ends
        std::filesystem::path device;
        SteadyTime lastCycle{};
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
