// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A write that creates a file gives it 0666 less the umask, and finds the umask without setting it: the
// umask belongs to the whole process, and while it is set, even for a moment, every file another thread
// creates takes that mode.

#include "store/profile.h"
#include "support/temp_dir.h"

#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<int> umaskCalls{0};

} // namespace

// Every call of umask(2) in the test program comes here (the program's own definition takes the place of
// the C library's), is counted, and does what the C library's does.
extern "C" mode_t umask(mode_t mask) noexcept {
    ++umaskCalls;
    return static_cast<mode_t>(::syscall(SYS_umask, mask));
}

namespace quendal {
namespace {

mode_t modeOf(const std::filesystem::path& file) {
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
    return status.st_mode & 07777;
}

TEST(ProfileUmask, ACreatingWriteFollowsTheUmaskWithoutSettingIt) {
    testing::TempDir dir;
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        SCOPED_TRACE(mask);
        const mode_t saved = ::umask(mask);
        const int callsBefore = umaskCalls.load();
        const std::filesystem::path file = dir / ("neu" + std::to_string(mask) + ".INI");

        profile::writeString(file, "Values", "Total", "1380"); // a new file
        profile::writeString(file, "Values", "Total", "1392"); // a replaced one

        EXPECT_EQ(umaskCalls.load(), callsBefore) << "the write set the process's umask";
        EXPECT_EQ(modeOf(file), 0666 & ~mask);
        ::umask(saved);
    }
}

} // namespace
} // namespace quendal
