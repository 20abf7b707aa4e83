// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Runs the real program in a program directory of its own, on the offscreen platform, with message boxes
// answered automatically and recorded, and a runtime directory of its own for the single-instance socket.

#include "support/temp_dir.h"

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace quendal::testing {

// How the program runs: with its windows (offscreen), or without them (--headless --quiet: the boxes are
// recorded as in the windows, the meter's events are not told).
enum class Face { Windows, Headless };

class ProgramRunner {
  public:
    ProgramRunner();
    ~ProgramRunner();
    ProgramRunner(const ProgramRunner&) = delete;
    ProgramRunner& operator=(const ProgramRunner&) = delete;

    // The face start() gives the program; the windows unless told.
    void useFace(Face face) { face_ = face; }
    // Starts this executable in place of the program built (a copy of it elsewhere).
    void useExecutable(const std::filesystem::path& executable) { executable_ = executable; }
    // Copies a tariff library into the program directory: the sample one, or a test fixture by name.
    void installTariff(const std::string& fixture = "");
    // Copies the shipped holiday list into the program directory.
    void installHolidayList();
    // Sets the state of the simulated modem on COM`port`: its file is replaced in one step, so that no tick
    // reads it half-written.
    void setModem(std::string_view state, int port = 2) const;

    // Starts the program with --home and the given further arguments, with the environment changed by
    // `env` and without the variables in `unset`; returns its process id.
    pid_t start(const std::vector<std::string>& arguments = {},
                const std::map<std::string, std::string>& env = {},
                const std::vector<std::string>& unset = {});
    // Starts the program as start() does, with its standard output written to the file.
    pid_t startWithOutput(const std::vector<std::string>& arguments,
                          const std::filesystem::path& standardOutput);
    // Runs the program with --home and the given further arguments until it ends, with its standard output
    // and standard error captured; a program still running after the timeout is killed (status 128 + 9).
    // `env` changes its environment and `unset` removes variables from it, as for start().
    struct Finished {
        int status = -1;
        std::string standardOutput;
        std::string standardError;
    };
    Finished run(const std::vector<std::string>& arguments,
                 std::chrono::milliseconds timeout = std::chrono::milliseconds(10000),
                 const std::map<std::string, std::string>& env = {},
                 const std::vector<std::string>& unset = {});
    // The exit status of a program that has ended within the timeout, nothing when it still runs.
    std::optional<int> waitForExit(pid_t pid, std::chrono::milliseconds timeout);
    // Waits until a started program serves its single-instance socket.
    bool waitUntilServing(std::chrono::milliseconds timeout) const;

    // The message boxes shown so far, one record line each.
    std::vector<std::string> dialogs() const;
    // What the programs started so far wrote to standard error.
    std::string standardError() const;

    const std::filesystem::path& home() const { return home_.path(); }
    // The program's XDG_RUNTIME_DIR, of its own and private (mode 0700).
    const std::filesystem::path& runtime() const { return runtime_.path(); }

  private:
    pid_t spawn(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& env,
                const std::vector<std::string>& unset, const std::filesystem::path& standardOutput,
                const std::filesystem::path& standardError);

    std::filesystem::path executable_ = QUENDAL_EXECUTABLE;
    Face face_ = Face::Windows;
    TempDir home_;
    TempDir runtime_;
    TempDir records_;
    std::vector<pid_t> running_;
};

// The lines of a text, without their line ends.
std::vector<std::string> linesOf(const std::string& text);

// The value of `key` in the text of a settings file with CR LF line ends, empty when the key is missing.
std::string iniValue(const std::string& ini, const std::string& key);

} // namespace quendal::testing
