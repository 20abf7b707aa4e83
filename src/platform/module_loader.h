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

// Loads modules by their full path; never through a search path.
class ModuleLoader {
  public:
    virtual ~ModuleLoader() = default;
    // Null when the file is missing, not safe to load, or not a loadable module.
    virtual std::unique_ptr<Module> load(const std::filesystem::path& file) = 0;
};

// dlopen of a regular file owned by root or the user and writable by nobody else, loaded through the
// descriptor that was checked, so that the file cannot be swapped between the check and the load.
class SharedObjectLoader final : public ModuleLoader {
  public:
    std::unique_ptr<Module> load(const std::filesystem::path& file) override;
};

} // namespace quendal::platform
