// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/module_loader.h"

#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace quendal::platform {
namespace {

// Loads a module from a shared library file after checking what kind of file it is, who owns it
// and who may write to it. tryLoad opens the path once, judges that descriptor with checkFile,
// reopens it for reading through /proc/self/fd and hands such a path to dlopen; a step that fails
// ends the load with a LoadRefusal. refusalOfModuleFile runs the same checks without loading, and
// loadRefusalText words a refusal in German. The library belongs to the returned SharedObject,
// whose destructor calls dlclose, so pointers from symbol() must not be used after that.
class SharedObject final : public Module {
  public:
    explicit SharedObject(void* handle) : handle_(handle) {}
    SharedObject(const SharedObject&) = delete;
    SharedObject& operator=(const SharedObject&) = delete;
    ~SharedObject() override { ::dlclose(handle_); }

    void* symbol(const char* name) override { return ::dlsym(handle_, name); }

  private:
    void* handle_;
};

// Closes a descriptor on every path out of tryLoad().
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    std::string procPath() const { return "/proc/self/fd/" + std::to_string(fd_); }

  private:
    int fd_;
};

// ENOTDIR counts as missing too: a path that leads through a plain file names nothing.
// loadRefusalText has no text for Missing.
LoadRefusal openRefusal(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return LoadRefusal::Missing;
    case ELOOP:
        return LoadRefusal::SymbolicLink;
    default:
        return LoadRefusal::Unreadable;
    }
}

// The first check that fails decides the refusal. Write permission for group or others is enough
// for one: mode 0664 masked with 0022 leaves 0020 and is refused, 0644 leaves 0 and passes.
LoadRefusal checkFile(const struct stat& st) {
    if (S_ISLNK(st.st_mode)) {
        return LoadRefusal::SymbolicLink;
    }
    if (!S_ISREG(st.st_mode)) {
        return LoadRefusal::NotRegularFile;
    }
    if (st.st_uid != 0 && st.st_uid != ::geteuid()) {
        return LoadRefusal::ForeignOwner;
    }
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return LoadRefusal::WritableByOthers;
    }
    return LoadRefusal::None;
}

} // namespace

std::string loadRefusalText(LoadRefusal refusal, const std::filesystem::path& file) {
    const std::string name = file.string();
    switch (refusal) {
    case LoadRefusal::None:
    case LoadRefusal::Missing:
        return {};
    case LoadRefusal::SymbolicLink:
        return name + " ist eine symbolische Verknüpfung; geladen wird nur eine gewöhnliche Datei.";
    case LoadRefusal::NotRegularFile:
        return name + " ist keine gewöhnliche Datei.";
    case LoadRefusal::ForeignOwner:
        return name + " gehört weder Ihnen noch root.";
    case LoadRefusal::WritableByOthers:
        return name + " ist für Gruppe oder andere beschreibbar.";
    case LoadRefusal::Unreadable:
        return name + " ist nicht lesbar.";
    case LoadRefusal::NotLoadable:
        return name + " ist keine ladbare Bibliothek für dieses System.";
    }
    return {};
}

// None from here says nothing about read permission or the library format; tryLoad finds those out
// when it reopens and loads the file.
LoadRefusal refusalOfModuleFile(const std::filesystem::path& file) {
    const Descriptor pathFd(::open(file.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (pathFd.get() < 0) {
        return openRefusal(errno);
    }
    struct stat st {};
    if (::fstat(pathFd.get(), &st) != 0) {
        return LoadRefusal::Unreadable;
    }
    return checkFile(st);
}

ModuleLoad SharedObjectLoader::tryLoad(const std::filesystem::path& file) {
    // O_PATH opens nothing: a FIFO does not block and a device is not touched. With O_NOFOLLOW it gives the
    // link itself for a symbolic link. The descriptor holds the inode, so the checked file is the one
    // loaded.
    const Descriptor pathFd(::open(file.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (pathFd.get() < 0) {
        return {nullptr, openRefusal(errno)};
    }
    struct stat st {};
    if (::fstat(pathFd.get(), &st) != 0) {
        return {nullptr, LoadRefusal::Unreadable};
    }
    if (const LoadRefusal refusal = checkFile(st); refusal != LoadRefusal::None) {
        return {nullptr, refusal};
    }
    // Now known to be a regular file; non-blocking all the same.
    const Descriptor readFd(::open(pathFd.procPath().c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (readFd.get() < 0) {
        return {nullptr, LoadRefusal::Unreadable};
    }
    // RTLD_NOW binds every symbol here, so an unresolved one gives NotLoadable instead of failing
    // at a later call. RTLD_LOCAL keeps the module's symbols out of the lookups of libraries
    // loaded afterwards. readFd must still be open, since the path names it.
    void* handle = ::dlopen(readFd.procPath().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return {nullptr, LoadRefusal::NotLoadable};
    }
    // Both descriptors close on return; the mapped library does not need them.
    return {std::make_unique<SharedObject>(handle), LoadRefusal::None};
}

} // namespace quendal::platform
