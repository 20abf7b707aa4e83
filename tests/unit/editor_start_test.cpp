// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting the user's editor for real: a small script stands in for it and records what it got. No
// shell is between the start and the script, the script's parent is not the test, and it inherits none
// of the test's descriptors, blocked or ignored signals.

#include "platform/program_starter.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace quendal::testing {
namespace {

namespace fs = std::filesystem;

void makeExecutable(const fs::path& file) {
    fs::permissions(file, fs::perms::owner_all);
}

// The signals of a /proc status mask ("SigIgn:\t0000000180000000") other than those that glibc keeps
// for itself, from 32 to below SIGRTMIN (its thread cancellation and set-id signals): no program can
// change their disposition, so an editor inherits them as the test was started (make ignores them).
std::uint64_t signalsOfMask(const std::string& line) {
    std::uint64_t mask = std::stoull(line.substr(line.find('\t') + 1), nullptr, 16);
    for (int reserved = 32; reserved < SIGRTMIN; ++reserved) {
        mask &= ~(std::uint64_t{1} << (reserved - 1));
    }
    return mask;
}

// What the script wrote once it has written it (it renames its record into place when done); empty when
// nothing came within ten seconds.
std::string awaitRecord(const fs::path& record) {
    return awaitFile(record, std::chrono::seconds(10));
}

TEST(EditorStart, TheLogsPathReachesTheEditorAsItsOneArgument) {
    TempDir dir;
    const fs::path record = dir / "record";
    const fs::path editor = dir / "mein editor";
    writeFile(editor, "#!/bin/sh\n"
                      "{ echo \"$#\"; for a in \"$@\"; do echo \"[$a]\"; done\n"
                      "  echo \"ppid=$PPID\"\n"
                      "  if [ -e /proc/$$/fd/57 ]; then echo fd57=open; else echo fd57=closed; fi\n"
                      // Read by the shell itself: while it forks a reader it blocks signals of its own.
                      "  while read -r line; do case $line in SigBlk:*|SigIgn:*) echo \"$line\";; esac\n"
                      "  done < /proc/$$/status\n"
                      "} > '" +
                          record.string() + ".part'\nmv '" + record.string() + ".part' '" + record.string() +
                          "'\n");
    makeExecutable(editor);
    const std::string log = (dir / "Log $HOME; `touch x` 'a' \"b\" *.LOG").string();

    // A descriptor without close-on-exec, a blocked and an ignored signal: none of them may reach it.
    const int inherited = ::dup2(::open("/dev/null", O_RDONLY), 57);
    ASSERT_EQ(inherited, 57);
    sigset_t usr1;
    sigemptyset(&usr1);
    sigaddset(&usr1, SIGUSR1);
    ::pthread_sigmask(SIG_BLOCK, &usr1, nullptr);
    ::signal(SIGUSR2, SIG_IGN);

    platform::PosixProgramStarter starter;
    EXPECT_EQ(starter.startDetached(editor, {log}), "");
    // The first child has been waited for, and the editor is no child of ours.
    int status = 0;
    EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);

    const std::string got = awaitRecord(record);
    ::close(57);
    ::pthread_sigmask(SIG_UNBLOCK, &usr1, nullptr);
    ::signal(SIGUSR2, SIG_DFL);
    std::vector<std::string> lines;
    for (std::size_t begin = 0; begin < got.size();) {
        const std::size_t end = got.find('\n', begin);
        lines.push_back(got.substr(begin, end - begin));
        begin = end == std::string::npos ? got.size() : end + 1;
    }
    ASSERT_EQ(lines.size(), 6u) << got;
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[1], "[" + log + "]");
    EXPECT_NE(lines[2], "ppid=" + std::to_string(::getpid()));
    EXPECT_EQ(lines[3], "fd57=closed");
    EXPECT_EQ(lines[4], "SigBlk:\t0000000000000000");
    ASSERT_TRUE(lines[5].starts_with("SigIgn:\t")) << lines[5];
    EXPECT_EQ(signalsOfMask(lines[5]), 0u) << lines[5];
    EXPECT_FALSE(fs::exists(dir / "x")) << "a shell ran the log's name";
}

TEST(EditorStart, AProgramThatCannotRunIsReportedWithTheReason) {
    TempDir dir;
    writeFile(dir / "not executable", "#!/bin/sh\n");
    writeFile(dir / "no program", std::string("\x7f\x01\x02\x03 garbage", 12));
    makeExecutable(dir / "no program");
    writeFile(dir / "missing interpreter", "#!/nonexistent/interpreter\n");
    makeExecutable(dir / "missing interpreter");
    fs::create_directory(dir / "a directory");
    struct Case {
        const char* name;
        const char* reason;
    };
    const Case cases[] = {
        {"not executable", "keine Berechtigung"},
        {"no program", "die Datei ist kein ausführbares Programm"},
        {"missing interpreter", "die Datei oder ein Programm, das sie zum Laufen braucht, fehlt"},
        {"a directory", "keine Berechtigung"},
    };
    platform::PosixProgramStarter starter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(starter.startDetached(dir / c.name, {"x.LOG"}), c.reason);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1) << "a child was left behind";
}

// A name without "/" is looked up in PATH as execvp does; a path stands for itself.
TEST(EditorStart, NamesAreLookedUpInThePathAndPathsStandForThemselves) {
    TempDir dir;
    for (const char* sub : {"a", "b", "c"}) {
        fs::create_directory(dir / sub);
    }
    writeFile(dir / "a/editor", "");   // not executable
    writeFile(dir / "b/editor", "");   // executable: this one
    writeFile(dir / "c/onlyhere", ""); // not executable, and nowhere else
    makeExecutable(dir / "b/editor");
    const std::string path = (dir / "a").string() + ":" + (dir / "b").string() + ":" + (dir / "c").string();
    struct Case {
        std::string name;
        std::string searchPath;
        fs::path found;
    };
    const Case cases[] = {
        {"editor", path, dir / "b/editor"},
        {"onlyhere", path, dir / "c/onlyhere"}, // its start will tell why it cannot run
        {"missing", path, {}},
        {"Editor", path, {}}, // names are case-sensitive
        {"", path, {}},
        {(dir / "a/editor").string(), "", dir / "a/editor"},
        {(dir / "a/missing").string(), path, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " in " + c.searchPath);
        EXPECT_EQ(platform::locateProgram(c.name, c.searchPath), c.found);
    }
    // An empty entry of PATH is the working directory.
    const fs::path previous = fs::current_path();
    fs::current_path(dir / "b");
    EXPECT_EQ(platform::locateProgram("editor", "/nonexistent::"), fs::path(".") / "editor");
    fs::current_path(previous);
}

} // namespace
} // namespace quendal::testing
