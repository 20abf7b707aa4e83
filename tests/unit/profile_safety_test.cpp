// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing profile files safely: refused writes, a full disk, symbolic links, permissions and owner.

#include "store/profile.h"
#include "store/profile_file.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quendal {
namespace {

namespace fs = std::filesystem;
using profile::readString;
using profile::WriteError;
using profile::writeString;
using testing::namesIn;
using testing::readFile;
using testing::TempDir;
using testing::writeFile;

// The message of the WriteError that writeString throws, or "" when it throws none.
std::string writeErrorOf(const fs::path& file, std::string_view section, std::string_view key,
                         std::string_view value) {
    // Catches WriteError alone, so any other exception reaches GoogleTest and fails the test. The
    // message is copied into the returned string before the exception object is gone.
    try {
        writeString(file, section, key, value);
    } catch (const WriteError& error) {
        return error.what();
    }
    return "";
}

// Uses the path as the caller gave it. For a symbolic link the message must therefore name the
// link, not the file it leads to.
std::string expectedMessage(const fs::path& file) {
    return "Kann nicht nach " + file.string() + " schreiben";
}

mode_t modeOf(const fs::path& file) {
    struct stat status {};
    // EXPECT and not ASSERT, because an ASSERT returns without a value and does not compile in a
    // function that returns one. If stat fails, the zeroed status gives mode 0.
    EXPECT_EQ(::stat(file.c_str(), &status), 0);
    // Keeps the permission bits with set-user-ID, set-group-ID and sticky, and drops the file
    // type, so that results compare directly with values such as 0644.
    return status.st_mode & 07777;
}

// Several tests spell out the whole file expected after a write, so a change to this text has to
// be repeated in them.
const std::string kSettings =
    "; Quendal\r\n[Window]\r\nTop=100\r\nLeft=100\r\n\r\n[Values]\r\nTotal=1380\r\n";

TEST(ProfileWriteSafety, ErrorMessageNamesThePathAsGiven) {
    const WriteError error(fs::path("dir/../quendal.INI"));
    EXPECT_STREQ(error.what(), "Kann nicht nach dir/../quendal.INI schreiben");
    // Code that catches std::runtime_error has to get the same text as code that catches
    // WriteError.
    const std::runtime_error& base = error;
    EXPECT_STREQ(base.what(), "Kann nicht nach dir/../quendal.INI schreiben");
}

TEST(ProfileWriteSafety, ReadOnlyFileIsRefusedAlsoForRoot) {
    TempDir dir;
    const auto file = dir / "quendal.INI";
    writeFile(file, kSettings);
    // The permission bits do not stop root from writing, so the refusal expected below has to come
    // from the store looking at the mode itself.
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    EXPECT_EQ(readString(file, "Values", "Total", ""), "1380");

    // Three kinds of write are tried: replacing a value, adding a key and adding a section. Each
    // must fail before anything reaches the directory.
    EXPECT_EQ(writeErrorOf(file, "Values", "Total", "0"), expectedMessage(file));
    EXPECT_EQ(writeErrorOf(file, "Values", "Current", "0"), expectedMessage(file));
    EXPECT_EQ(writeErrorOf(file, "New", "Key", "0"), expectedMessage(file));
    EXPECT_EQ(readFile(file), kSettings);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"quendal.INI"});
    EXPECT_EQ(modeOf(file), 0444u);
    EXPECT_EQ(readString(file, "Values", "Total", ""), "1380");
}

TEST(ProfileWriteSafety, WriteThatChangesNothingSucceedsOnAReadOnlyFile) {
    TempDir dir;
    const auto file = dir / "quendal.INI";
    writeFile(file, kSettings);
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    // The value is already 1380, so there is nothing to write and the read-only mode does not
    // matter.
    EXPECT_NO_THROW(writeString(file, "Values", "Total", "1380"));
    EXPECT_EQ(readFile(file), kSettings);
}

TEST(ProfileWriteSafety, ReadOnlyDirectoryIsRefusedAlsoForRoot) {
    TempDir dir;
    const auto sub = dir / "program";
    fs::create_directory(sub);
    const auto file = sub / "quendal.INI";
    writeFile(file, kSettings);
    // The file itself stays writable. What is missing is the right to create and rename entries in
    // its directory, which replacing a file needs.
    ASSERT_EQ(::chmod(sub.c_str(), 0555), 0);

    EXPECT_EQ(writeErrorOf(file, "Values", "Total", "0"), expectedMessage(file));
    // The same refusal applies to a file that does not exist yet and would have to be created
    // there.
    EXPECT_EQ(writeErrorOf(sub / "quendal.LOG", "Log", "Key", "1"), expectedMessage(sub / "quendal.LOG"));
    // Made writable again before the checks, as entries in the directory cannot be deleted by an
    // ordinary user while it is 0555.
    ASSERT_EQ(::chmod(sub.c_str(), 0755), 0);
    EXPECT_EQ(readFile(file), kSettings);
    EXPECT_EQ(namesIn(sub), std::vector<std::string>{"quendal.INI"});
}

TEST(ProfileWriteSafety, EmptyPathIsRefused) {
    // With an empty path nothing stands between the two blanks of the message.
    EXPECT_EQ(writeErrorOf("", "S", "K", "1"), "Kann nicht nach  schreiben");
}

TEST(ProfileWriteSafety, MissingDirectoryIsRefused) {
    TempDir dir;
    const auto file = dir / "missing" / "quendal.INI";
    EXPECT_EQ(writeErrorOf(file, "S", "K", "1"), expectedMessage(file));
    // The store creates a missing file but not a missing directory on the way to it.
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST(ProfileWriteSafety, FullDiskKeepsTheOldFileWhole) {
    TempDir dir;
    const auto file = dir / "quendal.INI";
    std::string content = kSettings + "[Fonebook]\r\n";
    for (int i = 0; i < 1000; ++i) {
        content += "Eintrag " + std::to_string(i) + "=" + std::to_string(i % 16) + "\r\n";
    }
    // Makes sure that the content is well above the 4096 byte limit set below, so the new file
    // cannot fit and the write breaks off partway.
    ASSERT_GT(content.size(), 8192u);
    writeFile(file, content);

    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. Ignored,
    // it lets the write fail with an error code, much as on a full disk.
    const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Lowers just the soft limit. The hard limit stays as it was, so even an unprivileged process
    // can raise the soft one again afterwards.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Kept for later and not checked here, because the limit holds for the whole process,
    // including test output that goes to a file. Limit and signal handler are put back first.
    const std::string message = writeErrorOf(file, "Values", "Total", "0");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);

    EXPECT_EQ(message, expectedMessage(file));
    EXPECT_EQ(readFile(file), content);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"quendal.INI"});
    EXPECT_EQ(readString(file, "Values", "Total", ""), "1380");

    // The failure must leave nothing behind that blocks the next write to the same file.
    writeString(file, "Values", "Total", "0"); // with room again
    EXPECT_EQ(readString(file, "Values", "Total", ""), "0");
}

// Once the new file is renamed into place the write has happened, whatever the sync of the directory
// says afterwards.
TEST(ProfileWriteSafety, AFailedSyncOfTheDirectoryAfterTheRenameIsNoError) {
    TempDir dir;
    const auto file = dir / "quendal.INI";
    writeFile(file, kSettings);
    // Stands in for the sync of the directory and fails as a system call does, with -1 and errno
    // set.
    const auto failingSync = [](int) {
        errno = EIO;
        return -1;
    };
    // Returns the function used until now, which is put back before the checks. Both ways of
    // writing, the single write and the batch, run in between.
    const profile::detail::DirectorySync saved = profile::detail::exchangeDirectorySync(failingSync);
    const std::string single = writeErrorOf(file, "Values", "Total", "0");
    profile::Batch batch(file);
    batch.writeString("Window", "Top", "40");
    batch.writeString("Values", "Current", "5");
    std::string batched;
    try {
        batch.commit();
    } catch (const WriteError& error) {
        batched = error.what();
    }
    profile::detail::exchangeDirectorySync(saved);

    EXPECT_EQ(single, "");
    EXPECT_EQ(batched, "");
    // Total comes from the single write, Top and Current from the batch, so both took effect
    // despite the reported sync error.
    EXPECT_EQ(readFile(file),
              "; Quendal\r\n[Window]\r\nTop=40\r\nLeft=100\r\n\r\n[Values]\r\nTotal=0\r\nCurrent=5\r\n");
    EXPECT_EQ(readString(file, "Values", "Total", ""), "0");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"quendal.INI"});
}

TEST(ProfileWriteSafety, TargetThatIsNoRegularFileIsRefused) {
    TempDir dir;
    const auto directory = dir / "quendal.INI";
    fs::create_directory(directory);
    EXPECT_EQ(writeErrorOf(directory, "S", "K", "1"), expectedMessage(directory));
    EXPECT_TRUE(fs::is_directory(directory));

    const auto fifo = dir / "fifo.INI";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    // Opening a FIFO for reading normally waits for a writer, and none exists here. The read has
    // to return the default without waiting, or the test would hang.
    EXPECT_EQ(readString(fifo, "S", "K", "x"), "x"); // must not block
    EXPECT_EQ(writeErrorOf(fifo, "S", "K", "1"), expectedMessage(fifo));
    EXPECT_TRUE(fs::is_fifo(fifo));

    const auto loop = dir / "loop.INI";
    // A link that names itself can never be resolved. The store must report that as a refused
    // write and leave the link alone.
    fs::create_symlink("loop.INI", loop);
    EXPECT_EQ(writeErrorOf(loop, "S", "K", "1"), expectedMessage(loop));
    EXPECT_TRUE(fs::is_symlink(loop));
}

TEST(ProfileWriteSafety, WritingThroughASymbolicLinkReplacesTheTarget) {
    TempDir dir;
    fs::create_directory(dir / "data");
    const auto target = dir / "data" / "quendal.INI";
    writeFile(target, kSettings);
    fs::create_symlink("data/quendal.INI", dir / "link.INI");
    // Makes a chain of two: chain.INI leads by an absolute path to link.INI, which leads by a
    // relative one to data/quendal.INI. The relative step has to be resolved from the directory of
    // link.INI.
    fs::create_symlink(dir / "link.INI", dir / "chain.INI"); // absolute, to a link

    writeString(dir / "link.INI", "Values", "Total", "0");
    writeString(dir / "chain.INI", "Values", "Current", "5");
    // A rename onto the path as given would turn the link into a regular file and leave the target
    // with its old text.
    EXPECT_TRUE(fs::is_symlink(dir / "link.INI"));
    EXPECT_EQ(fs::read_symlink(dir / "link.INI"), "data/quendal.INI");
    EXPECT_TRUE(fs::is_symlink(dir / "chain.INI"));
    EXPECT_EQ(readFile(target),
              "; Quendal\r\n[Window]\r\nTop=100\r\nLeft=100\r\n\r\n[Values]\r\nTotal=0\r\nCurrent=5\r\n");
    EXPECT_EQ(readString(dir / "link.INI", "Values", "Current", ""), "5");
    EXPECT_EQ(readString(target, "Values", "Total", ""), "0");
    // Replacing the target must leave no temporary file beside it.
    EXPECT_EQ(namesIn(dir / "data"), std::vector<std::string>{"quendal.INI"});
}

// A link that another user made (in a shared directory the settings name for the log, say) could point at
// any file of the user's: it is not followed, and nothing is written. The user's own links and root's are.
TEST(ProfileWriteSafety, ALinkOfAnotherUserIsNotFollowed) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a link another owner";
    }
    TempDir dir;
    const auto victim = dir / "profile";
    writeFile(victim, "export PATH=/usr/bin\n");
    for (const char* name : {"quendal.LOG", "dangling.LOG"}) {
        SCOPED_TRACE(name);
        const auto link = dir / name;
        // Covers both kinds of link: quendal.LOG leads to the existing file, dangling.LOG to a
        // new.LOG that does not exist and must not be created through it.
        fs::create_symlink(std::string(name) == "quendal.LOG" ? victim : dir / "new.LOG", link);
        // lchown changes the owner of the link itself, where chown would follow it to the target.
        // The number does not need to belong to an existing account.
        ASSERT_EQ(::lchown(link.c_str(), 4242, 4242), 0);
        EXPECT_EQ(writeErrorOf(link, "Datum", "19.12.96 14:03", "DM 1,38"), expectedMessage(link));
        EXPECT_TRUE(fs::is_symlink(link));
    }
    EXPECT_EQ(readFile(victim), "export PATH=/usr/bin\n");
    EXPECT_FALSE(fs::exists(dir / "new.LOG"));
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"dangling.LOG", "profile", "quendal.LOG"}));

    const auto own = dir / "own.LOG"; // root's link, as the user's own
    fs::create_symlink(victim, own);
    writeString(own, "Datum", "K", "1");
    // The text that is no profile stays as it was, and the new section follows behind a blank
    // line, with LF ends like the rest.
    EXPECT_EQ(readFile(victim), "export PATH=/usr/bin\n\n[Datum]\nK=1\n");
}

TEST(ProfileWriteSafety, DanglingSymbolicLinkCreatesItsTarget) {
    TempDir dir;
    fs::create_symlink("quendal.LOG", dir / "link.LOG");
    writeString(dir / "link.LOG", "Log", "K", "1");
    EXPECT_TRUE(fs::is_symlink(dir / "link.LOG"));
    // The new file appears under the name the link gives, beside the link. With no existing lines
    // to go by, it gets CRLF line ends.
    EXPECT_EQ(readFile(dir / "quendal.LOG"), "[Log]\r\nK=1\r\n");
}

TEST(ProfileWriteSafety, KeepsPermissionsAndOwner) {
    TempDir dir;
    const auto file = dir / "quendal.INI";
    writeFile(file, kSettings);
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        // Only root can give a file away. These numbers differ from root's own, so a new file that
        // merely kept its creator's owner would be noticed.
        ASSERT_EQ(::chown(file.c_str(), 1234, 5678), 0);
    }
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);

    writeString(file, "Values", "Total", "0");
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    // The old file still exists while its successor is written, so the two cannot share an inode
    // number. As a new file starts with its creator's owner and a default mode, both have to be
    // carried over from the old one.
    EXPECT_NE(after.st_ino, before.st_ino); // replaced, not rewritten in place
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    if (root) {
        EXPECT_EQ(after.st_uid, 1234u);
        EXPECT_EQ(after.st_gid, 5678u);
    }
}

TEST(ProfileWriteSafety, NewFileGetsTheModeOfTheUmask) {
    TempDir dir;
    // The umask belongs to the whole process, so it is saved here and restored before the checks.
    const mode_t saved = ::umask(022);
    writeString(dir / "a.INI", "S", "K", "1");
    ::umask(077);
    writeString(dir / "b.INI", "S", "K", "1");
    ::umask(saved);
    // A new file starts from 0666 less the umask: without 022 that leaves 0644, and without 077 it
    // leaves 0600.
    EXPECT_EQ(modeOf(dir / "a.INI"), 0644u);
    EXPECT_EQ(modeOf(dir / "b.INI"), 0600u);
}

TEST(ProfileWriteSafety, RelativePathWritesInTheWorkingDirectory) {
    TempDir dir;
    const auto saved = fs::current_path();
    // Here the file name has no directory part, so the store has to take the working directory for
    // its temporary file and the rename.
    fs::current_path(dir.path());
    writeString("quendal.INI", "S", "K", "1");
    const std::string value = readString("quendal.INI", "S", "K", "");
    // Goes back before the checks and before the temporary directory goes away, since the working
    // directory is shared by all tests of the process.
    fs::current_path(saved);
    EXPECT_EQ(value, "1");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"quendal.INI"});
}

} // namespace
} // namespace quendal
