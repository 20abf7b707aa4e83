// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#pragma once

// The folder of rule files: every *.rst file in it, in the order of their names.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace quendal::rules {

// A rule file is larger than this only by mistake.
inline constexpr std::size_t kMaxRuleFileSize = std::size_t{256} * 1024;

struct RuleFileText {
    std::string fileName; // the name within the folder
    bool read = false;
    std::string text;    // when read
    std::string problem; // otherwise why not, in German
};

struct RuleFolder {
    std::filesystem::path path;
    enum class State { Read, Missing, NotAFolder, Unreadable } state = State::Missing;
    std::vector<RuleFileText> files; // sorted by the bytes of their names
};

// Lists the folder's files whose names end in ".rst" and do not begin with "." and reads them. Only a
// regular file is read (also through a symbolic link), of at most kMaxRuleFileSize bytes: anything else
// under such a name is looked at without being opened, so a FIFO cannot block and a device is not touched.
RuleFolder readRuleFolder(const std::filesystem::path& folder);

} // namespace quendal::rules
