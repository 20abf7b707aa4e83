// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The temporary files of the profile writes: what a killed writer leaves is removed, what a running writer
// holds and anything that is not exactly such a file of the user's stays.

#include "store/profile.h"
#include "store/profile_temporary.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quendal::testing {
namespace {

namespace fs = std::filesystem;

TEST(ProfileTemporaryFiles, AbandonedOnesAreRemovedAndNothingElse) {
    TempDir dir;
    const fs::path ini = dir / "quendal.INI";
    writeFile(ini, "[Values]\r\nTotal=1380\r\n");
    writeFile(dir / "victim", "mine");
    writeFile(dir / ".quendal.INI.aB3xY9", std::string(4096, 'x')); // a killed writer's
    writeFile(dir / ".quendal.INI.000000", "");
    for (const char* name :
         {".quendal.INI.abc12", ".quendal.INI.abc1234", ".quendal.INI.ab-c12", "quendal.INI.abc123",
          ".quendal.LOG.abc123", ".Quendal.INI.abc123", ".quendal.INI", ".quendal.INI.abc123~"}) {
        writeFile(dir / name, "not a temporary file of quendal.INI");
    }
    fs::create_directory(dir / ".quendal.INI.dir123");
    fs::create_symlink(dir / "victim", dir / ".quendal.INI.lnk123");
    ASSERT_EQ(::mkfifo((dir / ".quendal.INI.fifo12").c_str(), 0600), 0);
    // A running writer's: locked.
    writeFile(dir / ".quendal.INI.run123", "being written");
    const int held = ::open((dir / ".quendal.INI.run123").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    EXPECT_EQ(profile::removeAbandonedTemporaryFiles(ini), 2);
    std::vector<std::string> expected = {".Quendal.INI.abc123",  ".quendal.INI",
                                         ".quendal.INI.ab-c12",  ".quendal.INI.abc12",
                                         ".quendal.INI.abc123~", ".quendal.INI.abc1234",
                                         ".quendal.INI.dir123",  ".quendal.INI.fifo12",
                                         ".quendal.INI.lnk123",  ".quendal.INI.run123",
                                         ".quendal.LOG.abc123",  "quendal.INI",
                                         "quendal.INI.abc123",   "victim"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(dir.path()), expected);
    EXPECT_EQ(readFile(dir / "victim"), "mine");

    ::close(held); // the writer is gone
    EXPECT_EQ(profile::removeAbandonedTemporaryFiles(ini), 1);
    EXPECT_FALSE(fs::exists(dir / ".quendal.INI.run123"));
}

// A write holds its temporary file locked until it is in place: a start that looks meanwhile keeps it.
TEST(ProfileTemporaryFiles, AWritersOwnFileIsHeldUntilItIsClosed) {
    TempDir dir;
    std::string path;
    const int fd = profile::detail::createTemporaryFile(dir.path(), dir / "quendal.LOG", path);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(fs::path(path).parent_path(), dir.path());
    EXPECT_EQ(fs::path(path).filename().string().substr(0, 13), ".quendal.LOG.");
    EXPECT_EQ(profile::removeAbandonedTemporaryFiles(dir / "quendal.LOG"), 0);
    EXPECT_TRUE(fs::exists(path));
    ::close(fd);
    EXPECT_EQ(profile::removeAbandonedTemporaryFiles(dir / "quendal.LOG"), 1);
    EXPECT_FALSE(fs::exists(path));
}

// The temporary files lie beside the file that is replaced: for a log reached through a link, beside its
// target. Another user's files of that name stay.
TEST(ProfileTemporaryFiles, AreLookedForBesideTheLinksTargetAndMustBeTheUsers) {
    TempDir dir;
    fs::create_directory(dir / "logs");
    writeFile(dir / "logs" / "calls.LOG", "[Log]\r\n");
    fs::create_symlink("logs/calls.LOG", dir / "quendal.LOG");
    writeFile(dir / "logs" / ".calls.LOG.abc123", "left behind");
    writeFile(dir / ".quendal.LOG.abc123", "not beside the target");
    EXPECT_EQ(profile::removeAbandonedTemporaryFiles(dir / "quendal.LOG"), 1);
    EXPECT_FALSE(fs::exists(dir / "logs" / ".calls.LOG.abc123"));
    EXPECT_TRUE(fs::exists(dir / ".quendal.LOG.abc123"));

    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file another owner";
    }
    writeFile(dir / "logs" / ".calls.LOG.xyz789", "another user's");
    ASSERT_EQ(::chown((dir / "logs" / ".calls.LOG.xyz789").c_str(), 4242, 4242), 0);
    EXPECT_EQ(profile::removeAbandonedTemporaryFiles(dir / "quendal.LOG"), 0);
    EXPECT_TRUE(fs::exists(dir / "logs" / ".calls.LOG.xyz789"));
}

} // namespace
} // namespace quendal::testing
