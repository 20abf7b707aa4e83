// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/sound.h"
#include "qt/sound_backend.h"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <QObject>

namespace quendal::qt {

// The sound service of the program: play() hands the file to a thread of its own and returns at once, so
// that neither a missing nor a hanging sound server can hold up the user-interface thread. That thread
// opens the backend at the first sound, and again at the next sound after the server was found missing or
// the connection broke. A sound asked for while the thread is busy waits there, and only the newest one
// waiting plays. Outcomes come back to this object's thread (the user-interface thread).
class AsyncSound final : public QObject, public platform::SoundService {
    Q_OBJECT

  public:
    // shutdownWait: how long the end waits for a backend that is still busy (a hanging server) before it
    // leaves the thread to finish on its own.
    explicit AsyncSound(std::unique_ptr<SoundBackend> backend,
                        std::chrono::milliseconds shutdownWait = std::chrono::milliseconds(1000));
    ~AsyncSound() override;
    AsyncSound(const AsyncSound&) = delete;
    AsyncSound& operator=(const AsyncSound&) = delete;

    void play(const std::filesystem::path& file) override;

    // Runs on this object's thread for each sound that ended, was stopped or could not be played.
    void setFinishedHandler(std::function<void(SoundOutcome)> handler) {
        finishedHandler_ = std::move(handler);
    }

  signals:
    // Emitted on any thread, received queued on this object's thread: the way outcomes come back.
    void outcomeArrived(int outcome);

  private:
    struct Shared; // what the sound thread and the library's callbacks share with this object

    void finished(SoundOutcome outcome);

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
    std::chrono::milliseconds shutdownWait_;
    std::function<void(SoundOutcome)> finishedHandler_;
};

} // namespace quendal::qt
