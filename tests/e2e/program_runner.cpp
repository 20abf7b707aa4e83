// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_runner.h"

#include "support/child_process.h"
#include "support/wait_until.h"

#include <csignal>
#include <fcntl.h>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quendal::testing {

// Runs the program as child processes and hands back their exit statuses and what they wrote.
// start(), startWithOutput() and run() all go through spawn(), which builds the environment and
// the argument list, and then enter the pid in running_. waitForExit() reaps a child and takes its
// pid out again, so running_ holds exactly what the destructor still has to end. Output is
// collected in records_: the first two share one appended error log, while run() has files of its
// own that start afresh each time.
ProgramRunner::ProgramRunner() = default;

// SIGKILL cannot be caught or ignored, so the blocking waitpid() returns. Only children not yet
// reaped are in the list; the pid of a reaped one may already belong to another process.
ProgramRunner::~ProgramRunner() {
    for (const pid_t pid : running_) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

void ProgramRunner::installTariff(const std::string& fixture) {
    const std::filesystem::path source =
        fixture.empty() ? std::filesystem::path(QUENDAL_PROGRAM_DIR) / "TARIF.DLL"
                        : std::filesystem::path(QUENDAL_FIXTURE_DIR) / fixture / "TARIF.DLL";
    // copy_file also copies the permissions of the source, so the mode is set to 0755 afterwards,
    // whatever the source has. Overwriting lets a test install another library over the first.
    std::filesystem::copy_file(source, home() / "TARIF.DLL",
                               std::filesystem::copy_options::overwrite_existing);
    ::chmod((home() / "TARIF.DLL").c_str(), 0755);
}

void ProgramRunner::installHolidayList() {
    std::filesystem::copy_file(std::filesystem::path(QUENDAL_PROGRAM_DIR) / "FEIERTAG.LST",
                               home() / "FEIERTAG.LST", std::filesystem::copy_options::overwrite_existing);
}

// The state is written under another name and then renamed within the same directory, which
// replaces the old file in one step: a program that reads COM1.SIM (port 1) meanwhile sees the old
// or the new state, never half of one.
void ProgramRunner::setModem(std::string_view state, int port) const {
    const std::filesystem::path temporary = home() / ".modem";
    writeFile(temporary, state);
    std::filesystem::rename(temporary, home() / ("COM" + std::to_string(port) + ".SIM"));
}

pid_t ProgramRunner::start(const std::vector<std::string>& arguments,
                           const std::map<std::string, std::string>& env,
                           const std::vector<std::string>& unset) {
    std::vector<std::string> faced = arguments;
    if (face_ == Face::Headless) {
        // The face goes in front of the test's arguments: {"--simulate"} becomes --headless
        // --quiet --simulate.
        faced.insert(faced.begin(), {"--headless", "--quiet"});
    }
    const pid_t pid = spawn(faced, env, unset, {}, records_ / "stderr.log");
    running_.push_back(pid);
    return pid;
}

pid_t ProgramRunner::startWithOutput(const std::vector<std::string>& arguments,
                                     const std::filesystem::path& standardOutput) {
    const pid_t pid = spawn(arguments, {}, {}, standardOutput, records_ / "stderr.log");
    running_.push_back(pid);
    return pid;
}

ProgramRunner::Finished ProgramRunner::run(const std::vector<std::string>& arguments,
                                           std::chrono::milliseconds timeout,
                                           const std::map<std::string, std::string>& env,
                                           const std::vector<std::string>& unset) {
    const std::filesystem::path out = records_ / "run.out";
    const std::filesystem::path err = records_ / "run.err";
    // spawn() opens the error file for appending, so the text of an earlier run has to go first.
    // The output file needs no such step, as it is truncated on opening.
    std::filesystem::remove(err);
    const pid_t pid = spawn(arguments, env, unset, out, err);
    running_.push_back(pid);
    Finished finished;
    const std::optional<int> status = waitForExit(pid, timeout);
    if (status) {
        finished.status = *status;
    } else {
        ::kill(pid, SIGKILL);
        // A program that overran its time and is killed here is reported as 137, that is 128 + 9.
        // The -1 remains for a child that could not be reaped even then.
        finished.status = waitForExit(pid, timeout).value_or(-1);
    }
    finished.standardOutput = readFile(out);
    finished.standardError = readFile(err);
    return finished;
}

pid_t ProgramRunner::spawn(const std::vector<std::string>& arguments,
                           const std::map<std::string, std::string>& env,
                           const std::vector<std::string>& unset, const std::filesystem::path& standardOutput,
                           const std::filesystem::path& standardError) {
    Environment variables = currentEnvironment();
    variables["QT_QPA_PLATFORM"] = "offscreen";
    variables["XDG_RUNTIME_DIR"] = runtime_.path().string();
    variables["QUENDAL_DIALOGS"] = (records_ / "dialogs.log").string();
    // A value inherited from the caller's shell must not reach the program; a test that wants one
    // passes it in env, which is applied after this.
    variables.erase("QUENDAL_ANSWER");
    for (const auto& [name, value] : env) {
        variables[name] = value;
    }
    // Removal comes last, so a name given in both env and unset ends up unset, and the defaults
    // above can be removed as well.
    for (const std::string& name : unset) {
        variables.erase(name);
    }

    std::vector<std::string> argv = {executable_.string(), "--home", home().string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<StreamTarget> streams = {
        streamToFile(STDERR_FILENO, standardError.string(), O_WRONLY | O_CREAT | O_APPEND)};
    // Without a path no target is set for standard output.
    if (!standardOutput.empty()) {
        streams.push_back(streamToFile(STDOUT_FILENO, standardOutput.string(), O_WRONLY | O_CREAT | O_TRUNC));
    }
    const pid_t pid = startProcess(argv, variables, streams);
    if (pid < 0) {
        throw std::runtime_error("cannot start the program");
    }
    return pid;
}

std::optional<int> ProgramRunner::waitForExit(pid_t pid, std::chrono::milliseconds timeout) {
    std::optional<int> exitStatus;
    waitUntil(
        [&] {
            int status = 0;
            // waitpid() gives 0 while the child runs and -1 for a pid that was already reaped.
            // Both count as not yet ended, so waiting twice for the same exit yields no value.
            if (::waitpid(pid, &status, WNOHANG) != pid) {
                return false;
            }
            // An exit status of 3 stays 3; an end by SIGTERM, signal 15, becomes 143.
            exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return true;
        },
        timeout);
    if (exitStatus) {
        std::erase(running_, pid);
    }
    return exitStatus;
}

bool ProgramRunner::waitUntilServing(std::chrono::milliseconds timeout) const {
    return waitUntil(
        [this] {
            std::error_code error;
            // With the error code given, a directory that cannot be opened yields an empty range
            // instead of an exception, and the next round tries again. The first socket of any
            // name is enough; no connection is made.
            for (const auto& entry : std::filesystem::directory_iterator(runtime_.path(), error)) {
                if (entry.is_socket(error)) {
                    return true;
                }
            }
            return false;
        },
        timeout);
}

std::string ProgramRunner::standardError() const {
    return readFile(records_ / "stderr.log");
}

std::vector<std::string> ProgramRunner::dialogs() const {
    std::istringstream in(readFile(records_ / "dialogs.log"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string iniValue(const std::string& ini, const std::string& key) {
    // The leading newline keeps a key from matching the end of a longer one, and means that a key
    // on the very first line is not found.
    const std::size_t at = ini.find("\n" + key + "=");
    if (at == std::string::npos) {
        return {};
    }
    // The 2 skips the newline and the equals sign. In "[Values]\r\nTotal=1380\r\n" the match is at
    // 9, so the value begins at 9 + 5 + 2 = 16 and ends before the CR at 20.
    const std::size_t begin = at + key.size() + 2;
    return ini.substr(begin, ini.find('\r', begin) - begin);
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // Splits at the newline only, so a CR stays at the end of its line; a final newline adds no
    // empty line.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace quendal::testing
