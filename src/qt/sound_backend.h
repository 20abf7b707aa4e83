// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The sound library as the asynchronous sound service drives it from its own thread.

#include <functional>
#include <string>

namespace quendal::qt {

enum class SoundOutcome {
    Played,       // the sound ended
    Stopped,      // a newer sound or the end of the program stopped it
    Failed,       // this file cannot be played (missing, unreadable, no sound, sounds switched off)
    Disconnected, // no sound server, or the connection to it broke: it is opened again at the next sound
};

class SoundBackend {
  public:
    // Called exactly once per started sound, on any thread, also inside start() or close(). It must not
    // call the backend.
    using Finished = std::function<void(SoundOutcome)>;

    virtual ~SoundBackend() = default;
    // Connects to the sound server; false when there is none at the moment. May take a while.
    virtual bool open() = 0;
    // Ends the connection; sounds still playing finish as stopped.
    virtual void close() = 0;
    // Stops the sound started before and starts playing the file (a path in the file system's bytes).
    virtual void start(const std::string& file, Finished finished) = 0;
};

} // namespace quendal::qt
