// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

namespace quendal::platform {

// Plays sound files on their own, beside the program.
class SoundService {
  public:
    virtual ~SoundService() = default;
    // Starts playing the file and returns at once; a sound still playing stops. Without a sound server,
    // or with a file that cannot be played, nothing is heard and nothing is reported.
    virtual void play(const std::filesystem::path& file) = 0;
};

} // namespace quendal::platform
