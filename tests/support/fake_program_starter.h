// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/program_starter.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quendal::testing {

// Finds programs in the directories of `searchPath` (the real lookup, on the test's own files) and records
// each start instead of making it; a start fails with `failure` when that is not empty.
class FakeProgramStarter final : public platform::ProgramStarter {
  public:
    struct Start {
        std::filesystem::path program;
        std::vector<std::string> arguments;
        friend bool operator==(const Start&, const Start&) = default;
    };
    std::filesystem::path locate(std::string_view name) const override {
        return platform::locateProgram(name, searchPath);
    }
    std::string startDetached(const std::filesystem::path& program,
                              const std::vector<std::string>& arguments) override {
        starts.push_back({program, arguments});
        return failure;
    }

    std::string searchPath;
    std::string failure;
    std::vector<Start> starts;
};

} // namespace quendal::testing
