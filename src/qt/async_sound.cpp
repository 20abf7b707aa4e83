// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/async_sound.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace quendal::qt {

struct AsyncSound::Shared {
    explicit Shared(std::unique_ptr<SoundBackend> b) : backend(std::move(b)) {}

    // The sound thread: opens the backend when needed and starts each request.
    static void run(const std::shared_ptr<Shared>& shared);
    // From any thread: remembers a broken connection and hands the outcome to the owner's thread.
    void deliver(SoundOutcome outcome);
    // The request waiting, or nothing when the service is ending.
    std::optional<std::filesystem::path> nextRequest();
    // After a slow open: a newer request replaces the one taken before it. False when the service is ending.
    bool takeNewerRequest(std::filesystem::path& file);

    std::unique_ptr<SoundBackend> backend; // used by the sound thread only
    std::atomic<bool> reconnect = false;   // the connection broke: open again before the next sound

    std::mutex mutex; // guards what follows
    std::condition_variable wake;
    std::condition_variable threadEnded;
    std::optional<std::filesystem::path> request;
    bool stopping = false;
    bool ended = false;
    AsyncSound* owner = nullptr; // null once the service is gone
};

void AsyncSound::Shared::run(const std::shared_ptr<Shared>& shared) {
    SoundBackend& backend = *shared->backend;
    const std::weak_ptr<Shared> weak = shared;
    bool open = false;
    while (std::optional<std::filesystem::path> file = shared->nextRequest()) {
        if (open && shared->reconnect.exchange(false)) {
            backend.close();
            open = false;
        }
        if (!open) {
            shared->reconnect = false;
            open = backend.open();
            if (!open) {
                shared->deliver(SoundOutcome::Disconnected); // silent; tried again at the next sound
                continue;
            }
            if (!shared->takeNewerRequest(*file)) {
                break;
            }
        }
        backend.start(file->native(), [weak](SoundOutcome outcome) {
            if (const std::shared_ptr<Shared> alive = weak.lock()) {
                alive->deliver(outcome);
            }
        });
    }
    if (open) {
        backend.close();
    }
    {
        const std::lock_guard lock(shared->mutex);
        shared->ended = true;
    }
    shared->threadEnded.notify_all();
}

void AsyncSound::Shared::deliver(SoundOutcome outcome) {
    if (outcome == SoundOutcome::Disconnected) {
        reconnect = true;
    }
    const std::lock_guard lock(mutex);
    if (owner != nullptr) {
        // Queued: received on the owner's thread, and not at all once the owner is destroyed.
        emit owner->outcomeArrived(static_cast<int>(outcome));
    }
}

std::optional<std::filesystem::path> AsyncSound::Shared::nextRequest() {
    std::unique_lock lock(mutex);
    wake.wait(lock, [this] { return stopping || request.has_value(); });
    if (stopping) {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> file = std::move(request);
    request.reset();
    return file;
}

bool AsyncSound::Shared::takeNewerRequest(std::filesystem::path& file) {
    const std::lock_guard lock(mutex);
    if (stopping) {
        return false;
    }
    if (request.has_value()) {
        file = std::move(*request);
        request.reset();
    }
    return true;
}

AsyncSound::AsyncSound(std::unique_ptr<SoundBackend> backend, std::chrono::milliseconds shutdownWait)
    : shared_(std::make_shared<Shared>(std::move(backend))), shutdownWait_(shutdownWait) {
    connect(
        this, &AsyncSound::outcomeArrived, this,
        [this](int outcome) { finished(static_cast<SoundOutcome>(outcome)); }, Qt::QueuedConnection);
    shared_->owner = this;
    thread_ = std::thread(&Shared::run, shared_);
}

AsyncSound::~AsyncSound() {
    std::unique_lock lock(shared_->mutex);
    shared_->owner = nullptr;
    shared_->stopping = true;
    shared_->wake.notify_all();
    const bool ended = shared_->threadEnded.wait_for(lock, shutdownWait_, [this] { return shared_->ended; });
    lock.unlock();
    if (ended) {
        thread_.join();
    } else {
        thread_.detach(); // it holds its share of the state and ends when the backend returns
    }
}

void AsyncSound::play(const std::filesystem::path& file) {
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->request = file;
    }
    shared_->wake.notify_one();
}

void AsyncSound::finished(SoundOutcome outcome) {
    if (finishedHandler_) {
        finishedHandler_(outcome);
    }
}

} // namespace quendal::qt
