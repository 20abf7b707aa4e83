// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/sound.h"

#include <filesystem>
#include <vector>

namespace quendal::testing {

// Records the sounds the logic plays, in order.
class FakeSound final : public platform::SoundService {
  public:
    void play(const std::filesystem::path& file) override { played.push_back(file); }
    std::vector<std::filesystem::path> played;
};

} // namespace quendal::testing
