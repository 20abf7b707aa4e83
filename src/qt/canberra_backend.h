// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "qt/sound_backend.h"

#include <cstdint>
#include <map>
#include <mutex>

struct ca_context;

namespace quendal::qt {

// libcanberra, the desktop's event-sound library: one context, opened on demand, that plays files by
// name. Its finish callback comes on the library's own thread.
class CanberraBackend final : public SoundBackend {
  public:
    CanberraBackend() = default;
    ~CanberraBackend() override;
    CanberraBackend(const CanberraBackend&) = delete;
    CanberraBackend& operator=(const CanberraBackend&) = delete;

    bool open() override;
    void close() override;
    void start(const std::string& file, Finished finished) override;

  private:
    static void finishedCallback(ca_context* context, std::uint32_t id, int error, void* userdata);
    // The finish handler of a sound, taken out so that it runs once; empty when it ran already.
    Finished take(std::uint32_t id);

    ca_context* context_ = nullptr;
    std::uint32_t lastId_ = 0;
    std::mutex mutex_; // guards pending_, which the library's thread reaches through the callback
    std::map<std::uint32_t, Finished> pending_;
};

} // namespace quendal::qt
