// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port/watch_worker.h"

#include <vector>

namespace quendal::port {
namespace {

// A port not sampled for this long is no longer watched. The tick samples at least once a second.
constexpr std::chrono::seconds kIdleWatch{3};

} // namespace

WatchWorker::WatchWorker(LinuxSystemPaths paths, Mode mode, SteadyClock now, DeviceOpener open)
    : paths_(std::move(paths)), mode_(mode), now_(std::move(now)), open_(std::move(open)) {
    const DescriptorRelease release = mode_ == Mode::Background ? closeOffThread : closeAtOnce;
    for (Slot& slot : slots_) {
        slot.watch = std::make_unique<DeviceWatch>(paths_, open_, release);
    }
    if (mode_ == Mode::Background) {
        thread_ = std::thread([this] { run(); });
    }
}

WatchWorker::~WatchWorker() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

std::optional<PortView> WatchWorker::sample(int port, const std::filesystem::path& device) {
    if (port < 1 || port > 4) {
        return std::nullopt;
    }
    std::unique_lock lock(mutex_);
    Slot& slot = slots_[static_cast<std::size_t>(port - 1)];
    const std::optional<PortView> previous = slot.latest;
    slot.pending = true;
    slot.device = device;
    slot.lastRequest = now_();
    if (mode_ == Mode::Inline) {
        serve(lock);
        return slot.latest;
    }
    lock.unlock();
    wake_.notify_one();
    return previous;
}

void WatchWorker::waitUntilServed() {
    std::unique_lock lock(mutex_);
    served_.wait(lock, [this] { return mode_ == Mode::Inline || stopping_ || (!serving_ && !anyPending()); });
}

void WatchWorker::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (anyPending()) {
            serve(lock);
        } else if (anyActive()) {
            wake_.wait_for(lock, kIdleWatch);
            serve(lock); // ends the watches that nobody asks about any more
        } else {
            wake_.wait(lock);
        }
    }
}

// Runs the requested cycles and ends idle watches; the lock is released while the watches work.
void WatchWorker::serve(std::unique_lock<std::mutex>& lock) {
    struct Job {
        std::size_t slot;
        bool cycle;
        std::filesystem::path device;
    };
    std::vector<Job> jobs;
    const SteadyTime now = now_();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (slot.pending) {
            jobs.push_back({i, true, slot.device});
            slot.pending = false;
        } else if (slot.latest && now - slot.lastRequest >= kIdleWatch) {
            jobs.push_back({i, false, {}});
            slot.latest.reset();
        }
    }
    if (jobs.empty()) {
        return;
    }
    serving_ = true;
    lock.unlock();
    std::vector<std::optional<PortView>> views;
    for (const Job& job : jobs) {
        DeviceWatch& watch = *slots_[job.slot].watch;
        if (job.cycle) {
            views.emplace_back(watch.cycle(job.device, now));
        } else {
            watch.stop();
            views.emplace_back();
        }
    }
    lock.lock();
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        if (jobs[j].cycle) {
            slots_[jobs[j].slot].latest = views[j];
        }
    }
    serving_ = false;
    served_.notify_all();
}

bool WatchWorker::anyPending() const {
    for (const Slot& slot : slots_) {
        if (slot.pending) {
            return true;
        }
    }
    return false;
}

// A watch runs for every port that has a view.
bool WatchWorker::anyActive() const {
    for (const Slot& slot : slots_) {
        if (slot.latest) {
            return true;
        }
    }
    return false;
}

} // namespace quendal::port
