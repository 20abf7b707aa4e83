// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program in parts: the executable holds what needs no toolkit (the command line, --help, --version,
// --autostart and the status client), and loads the rest from shared objects of its own, each only when it
// is needed: "quendal-core.so" (Qt Core: --report, --tariff and the meter without windows) and
// "quendal-windows.so" (Qt Widgets: the windows). A panel that runs quendal --status every second so
// loads no Qt at all.

#include "platform/command_line.h"
#include "platform/program_paths.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quendal::platform {

inline constexpr std::string_view kCoreModule = "quendal-core.so";
inline constexpr std::string_view kWindowsModule = "quendal-windows.so";

// What the executable hands to a part, which runs the command and gives the exit status. The part takes
// the command line as the executable read it (and reported its errors), and the paths as it decided them.
struct ModuleCall {
    int* argc; // for Qt's application object, which keeps the reference
    char** argv;
    const CommandLine* line;
    const ProgramPaths* paths;
    const std::filesystem::path* executable;
};
using ModuleEntry = int (*)(const ModuleCall* call);

// The entry point every part exports (extern "C"); its number changes with ModuleCall, so that a part of
// another build is refused instead of being called wrongly.
inline constexpr const char* kModuleEntryName = "quendal_module_main_1";
// The program's version text every part exports, which must be the executable's.
inline constexpr const char* kModuleVersionName = "quendal_module_version";

// Where a part lies: beside the executable in a build directory, in the installation's library directory
// (<libdir>/quendal) when installed.
std::filesystem::path programModuleFile(const std::filesystem::path& executable,
                                        const std::optional<Installation>& installation,
                                        std::string_view name);

struct ProgramModule {
    ModuleEntry entry = nullptr; // null when the part cannot be used
    std::string problem;         // why, in German, for standard error
};

// Loads a part for good (it is never released: Qt, once loaded, stays until the process ends), with the
// checks TARIF.DLL passes (a regular file, no symbolic link, owned by the user or root and writable by
// nobody else) and those of the directories on its way (platform::trustOfPath), so that nobody else can
// swap it before the load. It is loaded by its own path, not through a descriptor, so that debuggers and
// the sanitizers' symbolisers find it. `version` is the executable's version text, which the part must
// carry.
ProgramModule loadProgramModule(const std::filesystem::path& file, std::string_view version);

} // namespace quendal::platform
