// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/child_process.h"

#include <spawn.h>

// Turns this process's environment into a table and starts programs with posix_spawnp from such a
// table. A caller can take currentEnvironment(), change entries and pass the result to
// startProcess(), which rebuilds the NAME=value texts and the pointer arrays that exec expects.
extern char** environ;

namespace quendal::testing {
namespace {

// Pointers to the texts, ended by a null pointer, as exec takes them; valid as long as the texts are.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    // By reference, since the data of a copy would be gone after its turn of the loop.
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

Environment currentEnvironment() {
    Environment variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::size_t equals = text.find('=');
        // Splits at the first equals sign: "A=b=c" gives the name "A" and the value "b=c". An
        // entry without one becomes a name with an empty value.
        variables[text.substr(0, equals)] = equals == std::string::npos ? "" : text.substr(equals + 1);
    }
    return variables;
}

pid_t startProcess(const std::vector<std::string>& argv, const Environment& environment,
                   const std::vector<StreamTarget>& streams) {
    // A copy, because exec takes pointers to non-const characters and argv is const.
    std::vector<std::string> arguments = argv;
    std::vector<std::string> variables;
    variables.reserve(environment.size());
    for (const auto& [name, value] : environment) {
        variables.push_back(name);
        variables.back() += '=';
        variables.back() += value;
    }
    // Taken once the texts are complete, as adding to a vector can move its strings and leave the
    // pointers dangling.
    const std::vector<char*> argp = pointersTo(arguments);
    const std::vector<char*> envp = pointersTo(variables);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    for (const StreamTarget& target : streams) {
        // Descriptor 0 is a valid target, so only negative values select the file.
        if (target.descriptor >= 0) {
            ::posix_spawn_file_actions_adddup2(&actions, target.descriptor, target.stream);
        } else {
            ::posix_spawn_file_actions_addopen(&actions, target.stream, target.file.c_str(), target.flags,
                                               0644);
        }
    }
    pid_t pid = -1;
    // The error comes back as the return value, not through errno. On success the caller has to
    // wait for the child.
    const int error = ::posix_spawnp(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
    ::posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

} // namespace quendal::testing
