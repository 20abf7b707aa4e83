// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// quendal --report --show, as the desktop entry's action "Auswertung anzeigen" runs it: the page in the
// private runtime directory, opened by xdg-open. A stand-in xdg-open first in PATH records what it was
// asked to open; without one the user is told.

#include "program_runner.h"
#include "support/wait_until.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace quendal::testing {
namespace {

const std::filesystem::path kSource(QUENDAL_SOURCE_DIR);

// The words of the Exec line of the desktop entry's action "report".
std::vector<std::string> reportActionCommand() {
    std::ifstream entry(kSource / "data/quendal.desktop");
    bool inAction = false;
    for (std::string line; std::getline(entry, line);) {
        if (line.starts_with('[')) {
            inAction = line == "[Desktop Action report]";
        } else if (inAction && line.starts_with("Exec=")) {
            std::istringstream words(line.substr(5));
            return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
        }
    }
    return {};
}

mode_t modeOf(const std::filesystem::path& file) {
    struct stat status {};
    ::lstat(file.c_str(), &status);
    return status.st_mode;
}

class ReportShown : public ::testing::Test {
  protected:
    ReportShown() {
        std::filesystem::copy_file(kSource / "tests/fixtures/report/quendal.LOG",
                                   runner.home() / "quendal.LOG");
        writeFile(bin / "xdg-open",
                  "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$OPENED\".part\nmv \"$OPENED\".part \"$OPENED\"\n");
        std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    }
    std::map<std::string, std::string> withOpener() const {
        return {{"PATH", bin.path().string() + ":/usr/bin:/bin"}, {"OPENED", (records / "opened").string()}};
    }
    ProgramRunner runner;
    TempDir bin;
    TempDir records;
};

// The action's command opens the page that --report --html prints, written where only the user can reach.
TEST_F(ReportShown, ActionOfTheDesktopEntryOpensThePage) {
    std::vector<std::string> command = reportActionCommand();
    ASSERT_FALSE(command.empty());
    EXPECT_EQ(command.front(), "quendal");
    command.erase(command.begin());

    const ProgramRunner::Finished shown = runner.run(command, std::chrono::milliseconds(10000), withOpener());
    EXPECT_EQ(shown.status, 0) << shown.standardError;
    const std::string opened = awaitFile(records / "opened", std::chrono::milliseconds(5000));
    ASSERT_FALSE(opened.empty()) << "xdg-open was not started";
    const std::filesystem::path page = opened.substr(0, opened.find('\n'));
    EXPECT_EQ(opened, page.string() + "\n") << "one argument: the page";
    EXPECT_EQ(page.parent_path(), runner.runtime());
    EXPECT_TRUE(page.filename().string().starts_with("quendal-")) << page;
    EXPECT_TRUE(page.filename().string().ends_with("-auswertung.html")) << page;
    EXPECT_TRUE(S_ISREG(modeOf(page)));
    EXPECT_EQ(modeOf(page) & 07777, 0600u);
    EXPECT_EQ(readFile(page), runner.run({"--report", "--html"}).standardOutput);
    EXPECT_NE(shown.standardOutput.find(page.string()), std::string::npos) << shown.standardOutput;

    // The next --show replaces the page under the same name, and nothing else is left in the directory.
    std::filesystem::remove(records / "opened");
    EXPECT_EQ(
        runner
            .run({"--report", "--show", "--from", "01.12.26"}, std::chrono::milliseconds(10000), withOpener())
            .status,
        0);
    EXPECT_EQ(awaitFile(records / "opened", std::chrono::milliseconds(5000)), page.string() + "\n");
    EXPECT_NE(readFile(page).find("Zeitraum: ab 01.12.26"), std::string::npos);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(runner.runtime())) {
        ++files;
    }
    EXPECT_EQ(files, 1u);
}

// A link under the page's name is replaced, never followed: the file it points to stays as it was.
TEST_F(ReportShown, LinkUnderThePagesNameIsReplaced) {
    ASSERT_EQ(runner.run({"--report", "--show"}, std::chrono::milliseconds(10000), withOpener()).status, 0);
    const std::string opened = awaitFile(records / "opened", std::chrono::milliseconds(5000));
    const std::filesystem::path page = opened.substr(0, opened.find('\n'));
    ASSERT_FALSE(page.empty());
    std::filesystem::remove(page);
    writeFile(records / "elsewhere", "keep");
    std::filesystem::create_symlink(records / "elsewhere", page);

    EXPECT_EQ(runner.run({"--report", "--show"}, std::chrono::milliseconds(10000), withOpener()).status, 0);
    EXPECT_EQ(readFile(records / "elsewhere"), "keep");
    EXPECT_TRUE(S_ISREG(modeOf(page)));
}

TEST_F(ReportShown, WithoutXdgOpenTheUserIsTold) {
    const ProgramRunner::Finished shown = runner.run({"--report", "--show"}, std::chrono::milliseconds(10000),
                                                     {{"PATH", records.path().string()}});
    EXPECT_EQ(shown.status, 1);
    EXPECT_NE(shown.standardError.find(
                  "quendal: xdg-open fehlt (Debian-Paket xdg-utils): die Auswertung steht in " +
                  runner.runtime().string() + "/quendal-"),
              std::string::npos)
        << shown.standardError;

    // An xdg-open that cannot run.
    writeFile(bin / "xdg-open", "not a program");
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    const ProgramRunner::Finished broken =
        runner.run({"--report", "--show"}, std::chrono::milliseconds(10000), withOpener());
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.standardError.find("xdg-open kann nicht gestartet werden: "), std::string::npos)
        << broken.standardError;
}

// A runtime directory that others may enter is no place for the page: nothing is written there; the page
// goes to the private fallback, as without the variable.
TEST_F(ReportShown, RuntimeDirectoryOpenToOthersIsPassedOver) {
    std::filesystem::permissions(runner.runtime(),
                                 std::filesystem::perms::group_read | std::filesystem::perms::group_exec,
                                 std::filesystem::perm_options::add);
    const ProgramRunner::Finished shown =
        runner.run({"--report", "--show"}, std::chrono::milliseconds(10000), withOpener());
    EXPECT_EQ(shown.status, 0) << shown.standardError;
    EXPECT_TRUE(std::filesystem::is_empty(runner.runtime()));
    const std::string opened = awaitFile(records / "opened", std::chrono::milliseconds(5000));
    const std::filesystem::path page = opened.substr(0, opened.find('\n'));
    const std::string uid = std::to_string(::getuid());
    EXPECT_TRUE(page.parent_path() == "/run/user/" + uid || page.parent_path() == "/tmp/quendal-" + uid)
        << page;
    EXPECT_EQ(modeOf(page) & 07777, 0600u);
    std::filesystem::remove(page);
}

} // namespace
} // namespace quendal::testing
