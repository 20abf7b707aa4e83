// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace quendal::platform {

// A loaded shared module. Destroying it releases the module.
class Module {
  public:
    virtual ~Module() = default;
    // The address of an exported symbol, or null when the module does not export it.
    virtual void* symbol(const char* name) = 0;
};

// Why a module was not loaded.
enum class LoadRefusal {
    None,             // loaded
    Missing,          // there is no such file
    SymbolicLink,     // the name is a symbolic link, which is never followed
    NotRegularFile,   // a directory, a FIFO, a device or a socket
    ForeignOwner,     // owned by neither root nor the user
    WritableByOthers, // group or others may write it
    Unreadable,       // the user may not read it
    NotLoadable,      // not a shared object of this system, or one whose dependencies are missing
};

// Why the module `file` was refused, in German for the user, naming the file; empty for None and Missing.
std::string loadRefusalText(LoadRefusal refusal, const std::filesystem::path& file);

// The checks of the loader on the file under the name, without loading it: Missing, SymbolicLink,
// NotRegularFile, ForeignOwner, WritableByOthers, or None.
LoadRefusal refusalOfModuleFile(const std::filesystem::path& file);

struct ModuleLoad {
    std::unique_ptr<Module> module; // null when the module was refused
    LoadRefusal refusal = LoadRefusal::None;
};

// Loads modules by their full path; never through a search path.
class ModuleLoader {
  public:
    virtual ~ModuleLoader() = default;
    // The module, or why it was refused.
    virtual ModuleLoad tryLoad(const std::filesystem::path& file) = 0;
    // The module; null when the file is missing, not safe to load, or not a loadable module.
    std::unique_ptr<Module> load(const std::filesystem::path& file) { return tryLoad(file).module; }
};

// dlopen of a regular file owned by root or the user and writable by nobody else, loaded through the
// descriptor that was checked, so that the file cannot be swapped between the check and the load. Nothing
// but that regular file is ever opened for reading: a FIFO or a device under the name is refused without
// being opened, so it can neither block the start nor change a line of a port.
class SharedObjectLoader final : public ModuleLoader {
  public:
    ModuleLoad tryLoad(const std::filesystem::path& file) override;
};

} // namespace quendal::platform
