// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/module_loader.h"
#include "support/temp_dir.h"

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendal::platform {
namespace {

const std::filesystem::path kSample = std::filesystem::path(QUENDAL_PROGRAM_DIR) / "TARIF.DLL";

class SharedObjectLoading : public ::testing::Test {
  protected:
    // The copy belongs to the user running the test, so the owner is no ground for refusal,
    // whoever owns the sample. The mode is set by chmod after the copy because chmod ignores the
    // umask: 0775 and 0757 arrive with their group or other write bit intact.
    std::filesystem::path copyOfSample(mode_t mode) {
        std::filesystem::path copy = dir / "TARIF.DLL";
        std::filesystem::copy_file(kSample, copy, std::filesystem::copy_options::overwrite_existing);
        ::chmod(copy.c_str(), mode);
        return copy;
    }
    testing::TempDir dir;
    SharedObjectLoader loader;
};

TEST_F(SharedObjectLoading, LoadsARegularFileOfTheUserAndFindsItsSymbols) {
    const ModuleLoad load = loader.tryLoad(copyOfSample(0755));
    ASSERT_NE(load.module, nullptr);
    EXPECT_EQ(load.refusal, LoadRefusal::None);
    EXPECT_NE(load.module->symbol("GetPfPerUnit"), nullptr);
    // An unknown name gives null and leaves the loaded module usable; it is no load failure.
    EXPECT_EQ(load.module->symbol("NoSuchEntryPoint"), nullptr);
}

TEST_F(SharedObjectLoading, RefusesWhatIsNotSafeToLoadAndSaysWhy) {
    struct Case {
        const char* name;
        // Puts the thing to be refused at the given path. The cases that call copyOfSample ignore
        // the argument, since that method builds the same path itself.
        std::function<void(const std::filesystem::path&)> make;
        LoadRefusal refusal;
    };
    const Case cases[] = {
        {"missing", [](const std::filesystem::path&) {}, LoadRefusal::Missing},
        {"writable by the group", [this](const std::filesystem::path&) { copyOfSample(0775); },
         LoadRefusal::WritableByOthers},
        {"writable by others", [this](const std::filesystem::path&) { copyOfSample(0757); },
         LoadRefusal::WritableByOthers},
        {"a symbolic link",
         [](const std::filesystem::path& file) { std::filesystem::create_symlink(kSample, file); },
         LoadRefusal::SymbolicLink},
        {"a directory", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
         LoadRefusal::NotRegularFile},
        {"a FIFO", [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); },
         LoadRefusal::NotRegularFile},
        {"not a shared object",
         [](const std::filesystem::path& file) { testing::writeFile(file, "kein ELF"); },
         LoadRefusal::NotLoadable},
    };
    const std::filesystem::path file = dir / "TARIF.DLL";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case may have left a directory, a link or a FIFO, on which the next creation
        // would fail. remove_all deletes a link itself, not its target, so the sample survives.
        std::filesystem::remove_all(file);
        c.make(file);
        // Run aside, so that a load blocked on the FIFO fails the test instead of hanging it.
        auto load = std::async(std::launch::async, [&] { return loader.tryLoad(file); });
        // Opening a FIFO to read blocks until a writer comes. The release must come before
        // load.get(), which waits without limit, as would the future's destructor. O_NONBLOCK
        // keeps the releasing open from blocking in turn when no reader is waiting.
        if (load.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ::close(::open(file.c_str(), O_WRONLY | O_NONBLOCK)); // lets a blocked open of the FIFO return
            ADD_FAILURE() << "the load blocked";
        }
        const ModuleLoad result = load.get();
        EXPECT_EQ(result.module, nullptr);
        EXPECT_EQ(result.refusal, c.refusal);
    }
}

// Needs root, who alone can give the file away; the user's own and root's files are taken.
TEST_F(SharedObjectLoading, RefusesAFileOfAnotherUser) {
    // Mode 0755 passes the permission check, so the owner is the one ground left for refusal.
    const std::filesystem::path file = copyOfSample(0755);
    // The number needs no account behind it. Without the privilege chown fails and the file stays
    // the user's own, which would load, so the test is skipped.
    if (::chown(file.c_str(), 4321, 4321) != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    EXPECT_EQ(loader.tryLoad(file).refusal, LoadRefusal::ForeignOwner);
}

} // namespace
} // namespace quendal::platform
