#include "platform/module_loader.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendal::platform {
namespace {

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

// Closes a descriptor on every path out of load().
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

  private:
    int fd_;
};

bool isSafeToLoad(const struct stat& st) {
    const bool ownedByRootOrUser = st.st_uid == 0 || st.st_uid == ::geteuid();
    const bool writableByOthers = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    return S_ISREG(st.st_mode) && ownedByRootOrUser && !writableByOthers;
}

} // namespace

std::unique_ptr<Module> SharedObjectLoader::load(const std::filesystem::path& file) {
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0) {
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !isSafeToLoad(st)) {
        return nullptr;
    }
    const std::string viaDescriptor = "/proc/self/fd/" + std::to_string(fd.get());
    void* handle = ::dlopen(viaDescriptor.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return nullptr;
    }
    return std::make_unique<SharedObject>(handle);
}

} // namespace quendal::platform
