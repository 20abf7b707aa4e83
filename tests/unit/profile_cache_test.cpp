// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A profile store's read cache sees every change of the file: its own writes, another store's and those of
// other programs.

#include "store/profile.h"
#include "support/temp_dir.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace quendal {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::TempDir;
using testing::writeFile;

// Rules out a cache that trusts size, inode or time stamp alone. Each value is a single digit
// (round % 10), so the file keeps its length in all 50 rounds.
TEST(ProfileCache, SeesAnOutsideChangeOfTheSameSizeAtOnce) {
    // Rewritten in place right after the read: same inode, same size, most likely the same time stamp.
    TempDir dir;
    profile::Store files;
    const auto file = dir / "quendal.INI";
    for (int round = 0; round < 50; ++round) {
        const std::string value = std::to_string(round % 10);
        writeFile(file, "[S]\r\nK=" + value + "\r\n");
        EXPECT_EQ(files.readString(file, "S", "K", ""), value);
        // Reads again without a change in between: the first read has to notice the new text, and
        // the second, which the cache may answer, has to agree with it.
        EXPECT_EQ(files.readString(file, "S", "K", ""), value);
    }
}

TEST(ProfileCache, SeesChangesOfAFileStampedInTheFuture) {
    // A modification time ahead of the clock (an archive from a machine whose clock ran ahead).
    TempDir dir;
    profile::Store files;
    const auto file = dir / "quendal.INI";
    // The two entries are the access and the modification time, both 4000000000 seconds after
    // 1970, which falls in the year 2096. Every round sets the same stamp, so the modification
    // time never tells one content from the next.
    const timespec future[2] = {{4000000000, 0}, {4000000000, 0}};
    for (int round = 0; round < 20; ++round) {
        const std::string value = std::to_string(round % 10);
        writeFile(file, "[S]\r\nK=" + value + "\r\n");
        // Has to follow writeFile, which would otherwise set the time back to now. The call cannot
        // choose the inode's change time, which still moves with the real clock.
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), future, 0), 0);
        EXPECT_EQ(files.readString(file, "S", "K", ""), value);
        EXPECT_EQ(files.readString(file, "S", "K", ""), value);
    }
}

TEST(ProfileCache, SeesAnOutsideChangeOfAnotherSize) {
    TempDir dir;
    profile::Store files;
    const auto file = dir / "quendal.INI";
    writeFile(file, "[Fonebook]\r\nA=1\r\n");
    // Fills the cache with the one-key listing, so that the next listing would lack B if it came
    // from the old text.
    EXPECT_EQ(files.keyNames(file, "Fonebook"), std::vector<std::string>{"A"});
    writeFile(file, "[Fonebook]\r\nA=1\r\nB=2\r\n");
    EXPECT_EQ(files.keyNames(file, "Fonebook"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(files.readString(file, "Fonebook", "B", ""), "2");
}

TEST(ProfileCache, SeesTheFileReplacedRemovedAndCreatedAgain) {
    TempDir dir;
    profile::Store files;
    const auto file = dir / "quendal.INI";
    writeFile(file, "[S]\r\nK=1\r\n");
    EXPECT_EQ(files.readString(file, "S", "K", ""), "1");
    writeFile(dir / "other", "[S]\r\nK=2\r\n");
    // The new file has the same length as the old one but another inode, and the rename puts it
    // under the cached path in one step.
    fs::rename(dir / "other", file);
    EXPECT_EQ(files.readString(file, "S", "K", ""), "2");
    fs::remove(file);
    // After the removal the default must come back, not the cached 2. A missing file reads like
    // one without the key and raises no error.
    EXPECT_EQ(files.readString(file, "S", "K", "gone"), "gone");
    EXPECT_TRUE(files.keyNames(file, "S").empty());
    writeFile(file, "[S]\r\nK=3\r\n");
    EXPECT_EQ(files.readString(file, "S", "K", ""), "3");
}

TEST(ProfileCache, AWriteKeepsAnOutsideChangeMadeAfterTheLastRead) {
    TempDir dir;
    profile::Store files;
    const auto file = dir / "quendal.INI";
    files.writeString(file, "S", "K", "1");
    EXPECT_EQ(files.readString(file, "S", "K", ""), "1");
    writeFile(file, "[S]\r\nK=1\r\nEdited=yes\r\n");
    // The store last read the file before the outside edit. Building the new text from that cached
    // copy would drop "Edited=yes", so the write has to start from the file as it is now.
    files.writeString(file, "S", "K", "2");
    EXPECT_EQ(readFile(file), "[S]\r\nK=2\r\nEdited=yes\r\n");
}

TEST(ProfileCache, TwoPathsOfOneFileSeeEachOthersWrites) {
    TempDir dir;
    profile::Store files;
    const auto file = dir / "quendal.INI";
    // The link's target is relative and is resolved from the directory of the link, so it names
    // the file beside it.
    fs::create_symlink("quendal.INI", dir / "link.INI");
    files.writeString(file, "S", "K", "1");
    EXPECT_EQ(files.readString(dir / "link.INI", "S", "K", ""), "1");
    files.writeString(dir / "link.INI", "S", "K", "2");
    EXPECT_EQ(files.readString(file, "S", "K", ""), "2");
    // A third spelling of the same file. Both other paths have been read through this store by
    // now, so a cache that went by path alone would still answer with 1 or 2.
    files.writeString(dir / "." / "quendal.INI", "S", "K", "3");
    EXPECT_EQ(files.readString(dir / "link.INI", "S", "K", ""), "3");
    EXPECT_EQ(files.readString(file, "S", "K", ""), "3");
}

// "f" + number + ".INI" (built step by step: GCC 12 warns falsely about "literal" + std::string).
fs::path numberedFile(const TempDir& dir, int i) {
    std::string name = std::to_string(i);
    name.insert(0, 1, 'f');
    name += ".INI";
    return dir / name;
}

// Writes all 20 files before reading any back, so the files compete for the cache in every round.
// The value i * 10 + round is different for each file and round: file 7 in round 2 holds 72, and a
// mixed-up or stale entry cannot pass.
TEST(ProfileCache, ManyFilesAtOnce) {
    TempDir dir;
    profile::Store files;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 20; ++i) {
            const auto file = numberedFile(dir, i);
            files.writeString(file, "S", "K", std::to_string(i * 10 + round));
        }
        for (int i = 0; i < 20; ++i) {
            const auto file = numberedFile(dir, i);
            EXPECT_EQ(files.readString(file, "S", "K", ""), std::to_string(i * 10 + round));
        }
    }
}

TEST(ProfileCache, ReadingTenThousandKeysAfterAWriteSeesTheWrite) {
    // The phone book's deletion: one write, then the listing and a read of every key.
    TempDir dir;
    profile::Store files;
    const auto file = dir / "quendal.INI";
    std::string content = "[Fonebook]\r\n";
    for (int i = 0; i < 10000; ++i) {
        content += "Nr " + std::to_string(i) + "=1\r\n";
    }
    writeFile(file, content);
    ASSERT_EQ(files.keyNames(file, "Fonebook").size(), 10000u);
    // Finds "Nr 5000" despite the other case. The value is a single blank, which reads back as
    // empty, so the key stays in the listing but no longer counts as an entry.
    files.writeString(file, "Fonebook", "NR 5000", " ");
    int entries = 0;
    for (const auto& name : files.keyNames(file, "Fonebook")) {
        entries += files.readString(file, "Fonebook", name, "").empty() ? 0 : 1;
    }
    // All 10000 names are still listed, and just the blanked one reads as empty, which leaves
    // 9999.
    EXPECT_EQ(entries, 9999);
    // A key that is present with an empty value gives "", not the default. Getting "<default>"
    // here would mean that the write had removed the line.
    EXPECT_EQ(files.readString(file, "Fonebook", "Nr 5000", "<default>"), "");
}

// The two stores and the free functions write the same file in turn, and each write is checked
// through a reader that did not make it. A store may therefore not rely on its own writes alone to
// know when its cache is out of date.
TEST(ProfileCache, EachStoreSeesTheWritesOfAnotherStoreAndOfTheFreeFunctions) {
    TempDir dir;
    const auto file = dir / "quendal.INI";
    profile::Store files;
    profile::Store other;
    files.writeString(file, "S", "K", "1");
    EXPECT_EQ(other.readString(file, "S", "K", ""), "1");
    other.writeString(file, "S", "K", "2");
    EXPECT_EQ(files.readString(file, "S", "K", ""), "2");
    profile::writeString(file, "S", "K", "3");
    EXPECT_EQ(files.readString(file, "S", "K", ""), "3");
    EXPECT_EQ(other.keyNames(file, "S"), std::vector<std::string>{"K"});
    EXPECT_EQ(profile::readString(file, "S", "K", ""), "3");
}

} // namespace
} // namespace quendal
