// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port/watch_worker.h"

#include <vector>

namespace quendal::port {
namespace {

// A watch that had no cycle for this long gets one from the worker. The tick samples at least once a
// second, so this happens only while the user interface stands still.
constexpr std::chrono::seconds kUnaskedCycle{3};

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
    const auto index = static_cast<std::size_t>(port - 1);
    for (std::size_t other = 0; other < slots_.size(); ++other) {
        Slot& slot = slots_[other];
        if (other != index && slot.watched) {
            slot.watched = false;
            slot.ending = true;
            slot.pending = false;
            slot.latest.reset();
        }
    }
    Slot& slot = slots_[index];
    const std::optional<PortView> previous = slot.latest;
    slot.watched = true;
    slot.pending = true;
    slot.device = device;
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
    served_.wait(lock,
                 [this] { return mode_ != Mode::Background || stopping_ || (!serving_ && !anyPending()); });
}

void WatchWorker::turn() {
    if (mode_ == Mode::Background) {
        return; // the thread takes the turns
    }
    std::unique_lock lock(mutex_);
    serve(lock);
}

void WatchWorker::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (anyPending()) {
            serve(lock);
        } else if (anyActive()) {
            wake_.wait_for(lock, kUnaskedCycle);
            if (!stopping_) {
                serve(lock); // a request, or the cycles of the watches nobody asked about meanwhile
            }
        } else {
            wake_.wait(lock);
        }
    }
}

// Ends the watches of ports no longer sampled, then runs the requested cycles and those of the watches that
// had none for a while; the lock is released while the watches work.
void WatchWorker::serve(std::unique_lock<std::mutex>& lock) {
    struct Job {
        std::size_t slot;
        bool end;
        bool cycle;
        std::filesystem::path device;
    };
    std::vector<Job> jobs;
    const SteadyTime now = now_();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        const bool unasked = slot.latest && now - slot.lastCycle >= kUnaskedCycle;
        if (slot.ending || slot.pending || unasked) {
            jobs.push_back({i, slot.ending, slot.pending || unasked, slot.device});
            slot.ending = false;
            slot.pending = false;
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
        if (job.end) {
            watch.stop();
        }
        views.push_back(job.cycle ? std::optional(watch.cycle(job.device, now)) : std::nullopt);
    }
    lock.lock();
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        Slot& slot = slots_[jobs[j].slot];
        if (views[j] && slot.watched) { // not ended while the cycle ran
            slot.latest = views[j];
            slot.lastCycle = now;
        }
    }
    serving_ = false;
    served_.notify_all();
}

// A request for a cycle or for the end of a watch waits.
bool WatchWorker::anyPending() const {
    for (const Slot& slot : slots_) {
        if (slot.pending || slot.ending) {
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
