// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A key line added at a file's end without reading the file whole: the bytes a replace would leave, where
// the file's ends prove that the line goes last; the replace elsewhere; a torn last line; and the rules every
// write keeps (links, no FIFO, permissions, a full disk).

#include "store/profile.h"
#include "store/profile_append.h"
#include "support/replace_counter.h"
#include "support/temp_dir.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quendal::testing {
namespace {

namespace fs = std::filesystem;

// The order of a file whose keys are "Call <n>" with n growing: a key written later has a larger n.
class CallOrder final : public profile::KeyOrder {
  public:
    explicit CallOrder(int number) : number_(number), latest_(number) {}
    bool lineBefore(std::string_view text) override {
        int n = 0;
        if (!text.starts_with("Call ") ||
            std::from_chars(text.data() + 5, text.data() + text.size(), n).ec != std::errc()) {
            return true;
        }
        if (n > latest_) {
            return false;
        }
        latest_ = n;
        earlier_ = earlier_ || n < number_;
        return true;
    }
    bool noneEarlier() const override { return earlier_; }

  private:
    int number_;
    int latest_;
    bool earlier_ = false;
};

std::string calls(int first, int last, std::string_view lineEnd = "\r\n") {
    std::string text;
    for (int n = first; n <= last; ++n) {
        text += "Call " + std::to_string(n) + "=DM    1,38" + std::string(lineEnd);
    }
    return text;
}

class ProfileAppend : public ::testing::Test {
  protected:
    // Adds "Call <number>" to `file` through appendString.
    void append(const fs::path& file, int number, std::vector<std::string> tornLines = {}) {
        CallOrder order(number);
        files.appendString(file, "Log", "Call " + std::to_string(number), "DM    0,12", order, tornLines);
    }
    std::string writeErrorOf(const fs::path& file, int number) {
        try {
            append(file, number);
        } catch (const profile::WriteError& error) {
            return error.what();
        }
        return "";
    }

    TempDir dir;
    fs::path log = dir / "quendal.LOG";
    profile::Store files;
};

// Wherever the file's ends prove that the key goes last, the line is appended (one sync of its data, no
// replace), and the file holds what a replace would have made of it; elsewhere it is replaced as before.
TEST_F(ProfileAppend, LeavesTheBytesOfTheReplace) {
    const std::string big = "[Log]\r\n" + calls(1, 2000); // 36 KB, more than the end that is looked at
    std::string notes = "[Log]\r\n";
    for (int n = 0; n < 2000; ++n) {
        notes += "Note " + std::to_string(n) + "=DM 1,38\r\n";
    }
    struct Case {
        const char* name;
        std::string content;
        int number;
        bool appended;
    };
    const Case cases[] = {
        {"CR LF", "[Log]\r\n" + calls(1, 3), 4, true},
        {"LF", "[Log]\n" + calls(1, 3, "\n"), 4, true},
        {"CR", "[Log]\r" + calls(1, 3, "\r"), 4, true},
        {"the line end of the first line", "[Log]\n" + calls(1, 3, "\r\n"), 4, true},
        {"a byte order mark", "\xEF\xBB\xBF[Log]\r\n" + calls(1, 3), 4, true},
        {"the section's name in another case", "[ LOG ]\r\n" + calls(1, 3), 4, true},
        {"the section alone", "[Log]\r\n", 1, true},
        {"the section alone without a line end", "[Log]", 1, true},
        {"a last line without its line end (an editor's)", "[Log]\r\n" + calls(1, 2) + "Call 3=DM    1,38", 4,
         true},
        {"separators and other lines between the calls",
         "[Log]\r\n" + calls(1, 2) + "=---=\r\n; note\r\n\r\nSumme=DM 2,76\r\n=====\r\n" + calls(3, 3), 4,
         true},
        {"a long log in order", big, 2001, true},
        {"a small log out of order, seen whole", "[Log]\r\n" + calls(5, 6) + calls(1, 2), 3, true},
        {"the key at the end, in another case", "[Log]\r\n" + calls(1, 3) + "CALL 4=DM    0,01\r\n", 4,
         false},
        {"the key deeper in the end", "[Log]\r\n" + calls(1, 3) + calls(1, 3), 2, false},
        {"the key in a long log's end", big + "Call 1999=DM 9,99\r\n", 1999, false},
        {"another section after the log's", "[Log]\r\n" + calls(1, 3) + "[Notes]\r\nCall 9=x\r\n", 4, false},
        {"a second copy of the section", "[Log]\r\n" + calls(1, 3) + "\r\n[Log]\r\n" + calls(4, 5), 6, false},
        {"no section", "; Log\r\n" + calls(1, 3), 4, false},
        {"another section first", "[Notes]\r\nx=1\r\n[Log]\r\n" + calls(1, 3), 4, false},
        {"a blank line at the end", "[Log]\r\n" + calls(1, 3) + "\r\n", 4, false},
        {"a comment at the end", "[Log]\r\n" + calls(1, 3) + "; the end\r\n", 4, false},
        {"a long log out of order at its end", big + calls(1, 1), 2001, false},
        {"a long log whose end shows nothing earlier", notes, 1, false},
        {"an empty file", "", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path replaced = dir / "replaced.LOG";
        writeFile(log, c.content);
        writeFile(replaced, c.content);
        profile::writeString(replaced, "Log", "Call " + std::to_string(c.number), "DM    0,12");
        const ReplaceCounter replaces;
        const AppendCounter appends;
        append(log, c.number);
        EXPECT_EQ(readFile(log), readFile(replaced));
        EXPECT_EQ(appends.value(), c.appended ? 1 : 0);
        EXPECT_EQ(replaces.value(), c.appended ? 0 : 1);
        EXPECT_EQ(files.readString(log, "Log", "Call " + std::to_string(c.number), ""), "DM    0,12");
    }

    fs::remove(log); // a missing file is made as a replace makes it
    append(log, 1);
    EXPECT_EQ(readFile(log), "[Log]\r\nCall 1=DM    0,12\r\n");
}

// What the proof takes on trust: the lines before the end that is looked at are in order. A key or a
// section line that an edit put deep into a long file is not seen there, and the line goes at the end.
TEST_F(ProfileAppend, TrustsTheOrderBeforeTheEndItLooksAt) {
    const std::string deepKey = "[Log]\r\nCall 2001=DM 9,99\r\n" + calls(1, 2000);
    const std::string deepSection = "[Log]\r\n" + calls(1, 1000) + "[Notes]\r\n" + calls(1001, 2000);
    for (const std::string& content : {deepKey, deepSection}) {
        writeFile(log, content);
        const AppendCounter appends;
        append(log, 2001);
        EXPECT_EQ(appends.value(), 1);
        EXPECT_EQ(readFile(log), content + "Call 2001=DM    0,12\r\n");
    }
}

// A last line without its line end that begins the line being written or one named as torn, or that holds
// a NUL, is what an append cut short leaves: it is cut. Any other stays as a whole line.
TEST_F(ProfileAppend, CutsATornLastLine) {
    const std::string head = "[Log]\r\n" + calls(1, 2);
    struct Case {
        const char* name;
        std::string last;
        std::vector<std::string> torn;
        std::string result;
    };
    const Case cases[] = {
        {"the beginning of the line being written", "Call 3=DM   ", {}, head + "Call 3=DM    0,12\r\n"},
        {"the whole line being written", "Call 3=DM    0,12", {}, head + "Call 3=DM    0,12\r\n"},
        {"the beginning of a line named as torn",
         "Summe=D",
         {"Summe=DM 1,00", "=="},
         head + "Call 3=DM    0,12\r\n"},
        {"bytes never written", std::string("Call 3=\0\0\0\0", 11), {}, head + "Call 3=DM    0,12\r\n"},
        {"a whole line of another key", "Note=DM 0,13", {}, head + "Note=DM 0,13\r\nCall 3=DM    0,12\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(log, head + c.last);
        append(log, 3, c.torn);
        EXPECT_EQ(readFile(log), c.result);
    }
    // The same for the reset's lines, which go in one replace: the torn line is cut first.
    writeFile(log, head + "=--");
    const std::vector<std::string> reset = {"=---=", "Summe=DM 2,76", "====="};
    profile::cutTornLastLine(log, reset);
    EXPECT_EQ(readFile(log), head);
    EXPECT_FALSE(profile::endsWithLines(log, reset));
    writeFile(log, head + "=---=\r\n  Summe=DM 2,76\r\n====="); // as they read, the last without a line end
    EXPECT_TRUE(profile::endsWithLines(log, reset));
    EXPECT_FALSE(profile::endsWithLines(log, {reset.begin() + 1, reset.end() - 1}));
    EXPECT_FALSE(profile::endsWithLines(dir / "missing.LOG", reset));
}

TEST_F(ProfileAppend, FollowsTheUsersLinksAsAnyWrite) {
    fs::create_directory(dir / "data");
    writeFile(dir / "data" / "quendal.LOG", "[Log]\r\n" + calls(1, 2));
    fs::create_symlink("data/quendal.LOG", log);
    const AppendCounter appends;
    append(log, 3);
    EXPECT_EQ(appends.value(), 1);
    EXPECT_TRUE(fs::is_symlink(log));
    EXPECT_EQ(readFile(dir / "data" / "quendal.LOG"), "[Log]\r\n" + calls(1, 2) + "Call 3=DM    0,12\r\n");

    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a link another owner";
    }
    const fs::path other = dir / "other.LOG";
    fs::create_symlink(dir / "data" / "quendal.LOG", other);
    ASSERT_EQ(::lchown(other.c_str(), 4242, 4242), 0);
    EXPECT_EQ(writeErrorOf(other, 4), "Kann nicht nach " + other.string() + " schreiben");
    EXPECT_EQ(readFile(dir / "data" / "quendal.LOG"), "[Log]\r\n" + calls(1, 2) + "Call 3=DM    0,12\r\n");
}

// A FIFO in the log's place is never opened (nothing reaches a reader of it, and nothing blocks); a file
// or directory without write permission is refused also for root; a full disk and a failed sync leave the
// file as it was.
TEST_F(ProfileAppend, RefusesWhatAnyWriteRefusesAndLeavesTheFileWhole) {
    const fs::path fifo = dir / "fifo.LOG";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(writeErrorOf(fifo, 1), "Kann nicht nach " + fifo.string() + " schreiben");
    char byte = 0;
    EXPECT_EQ(::read(reader, &byte, 1), 0) << "no writer ever opened it";
    ::close(reader);

    const std::string content = "[Log]\r\n" + calls(1, 400);
    writeFile(log, content);
    ASSERT_EQ(::chmod(log.c_str(), 0444), 0);
    EXPECT_EQ(writeErrorOf(log, 401), "Kann nicht nach " + log.string() + " schreiben");
    ASSERT_EQ(::chmod(log.c_str(), 0644), 0);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    EXPECT_EQ(writeErrorOf(log, 401), "Kann nicht nach " + log.string() + " schreiben");
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    EXPECT_EQ(readFile(log), content);

    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = content.size() + 5; // room for a part of the line
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string full = writeErrorOf(log, 401);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);
    EXPECT_EQ(full, "Kann nicht nach " + log.string() + " schreiben");
    EXPECT_EQ(readFile(log), content);

    const auto failingSync = [](int) {
        errno = EIO;
        return -1;
    };
    const profile::detail::DataSync savedSync = profile::detail::exchangeDataSync(failingSync);
    const std::string failed = writeErrorOf(log, 401);
    profile::detail::exchangeDataSync(savedSync);
    EXPECT_EQ(failed, "Kann nicht nach " + log.string() + " schreiben");
    EXPECT_EQ(readFile(log), content);

    append(log, 401); // with room and a sync again
    EXPECT_EQ(readFile(log), content + "Call 401=DM    0,12\r\n");
}

} // namespace
} // namespace quendal::testing
