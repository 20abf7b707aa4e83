// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Starting another program, as the user's editor is started on the connection log: never through a shell,
// detached, so that it outlives Quendal and leaves no process for Quendal to wait for.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quendal::platform {

// The file a program name stands for. A name that holds "/" is a path (relative ones to the working
// directory) and stands for itself when anything is there. A name without "/" is looked up in the
// directories of `searchPath` (a PATH value; an empty entry is the working directory), as execvp does:
// the first executable regular file of that name, else the first file of that name that is there at all
// (its start then tells why it cannot run). Empty when no file is found or the name is empty.
std::filesystem::path locateProgram(std::string_view name, std::string_view searchPath);

class ProgramStarter {
  public:
    virtual ~ProgramStarter() = default;
    // locateProgram with the PATH of this process.
    virtual std::filesystem::path locate(std::string_view name) const = 0;
    // Starts `program` with `arguments` as its arguments after its name, each as it stands. Returns once
    // the program runs, or with the reason (German) why it could not be started; empty when it runs.
    virtual std::string startDetached(const std::filesystem::path& program,
                                      const std::vector<std::string>& arguments) = 0;
};

// The real starter: a double fork, so that the program's parent is no longer Quendal and no zombie is
// left; the program runs in a session of its own, with the default signal dispositions, no blocked
// signals and none of Quendal's descriptors beyond standard input, output and error. A failed exec is
// reported through a close-on-exec pipe.
class PosixProgramStarter final : public ProgramStarter {
  public:
    std::filesystem::path locate(std::string_view name) const override;
    std::string startDetached(const std::filesystem::path& program,
                              const std::vector<std::string>& arguments) override;
};

} // namespace quendal::platform
