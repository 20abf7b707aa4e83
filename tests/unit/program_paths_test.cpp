// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the program's files are: a build directory or a --home holds them all; an installed program keeps
// the settings and the log in the user's own directory and takes the default files from there or from
// the installation.

#include "platform/program_paths.h"
#include "platform/user_directories.h"
#include "store/program_files.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace quendal::platform {
namespace {

// homeDirectoryProblem() returns an empty string for a usable directory and otherwise a finished
// German sentence with the full path. The cases keep apart a path that does not exist, one that is
// a plain file, and one that runs through a plain file.
TEST(ProgramPaths, HomeDirectoryMustBeADirectory) {
    testing::TempDir dir;
    testing::writeFile(dir / "datei", "");
    std::filesystem::create_directory(dir / "quendal");
    std::filesystem::create_directory_symlink(dir / "quendal", dir / "verknüpft");
    const std::string base = dir.path().string();

    EXPECT_EQ(homeDirectoryProblem(dir / "quendal"), "");
    EXPECT_EQ(homeDirectoryProblem(dir / "verknüpft"), "") << "a link to a directory is the directory";
    EXPECT_EQ(homeDirectoryProblem(dir / "fehlt"),
              "Das Programmverzeichnis " + base + "/fehlt gibt es nicht.");
    EXPECT_EQ(homeDirectoryProblem(dir / "datei"),
              base + "/datei ist kein Verzeichnis und kann nicht Programmverzeichnis sein.");
    // Looking up a name below a plain file fails with ENOTDIR rather than ENOENT, so this case has
    // its own wording: the user is told that a part of the path is at fault, not just that the
    // directory is missing.
    EXPECT_EQ(homeDirectoryProblem(dir / "datei" / "unten"),
              "Das Programmverzeichnis " + base +
                  "/datei/unten gibt es nicht: ein Teil des Pfades ist kein Verzeichnis.");
}

// A tree below a temporary directory, made of the directories named.
void makeDirectories(const testing::TempDir& root, std::initializer_list<const char*> directories) {
    // create_directories() also makes the parents and accepts those already there, so a list names
    // just the deepest directories: usr/lib/quendal and usr/share/quendal share one usr.
    for (const char* directory : directories) {
        std::filesystem::create_directories(root / directory);
    }
}

TEST(ProgramPaths, AnInstallationIsFoundRelativeToTheExecutable) {
    const InstallationDirs plain{"bin", "lib", "share"};
    const InstallationDirs multiarch{"bin", "lib/x86_64-linux-gnu", "share"};
    struct Case {
        const char* name;
        std::initializer_list<const char*> tree;
        const char* executable;
        InstallationDirs dirs;
        const char* library;        // expected library directory below the root; null: not installed
        const char* file = nullptr; // a plain file made in the tree
    };
    // The executable has to lie in the bin directory, which gives the prefix, and below that
    // prefix both quendal directories must exist. With usr/bin/quendal the prefix is usr; the
    // multiarch build looks for usr/lib/x86_64-linux-gnu/quendal and takes usr/lib/quendal when
    // only that is there. build/quendal is no installation although a library and a data directory
    // are near it, and a plain file in place of usr/share/quendal does not count either.
    const Case cases[] = {
        {"installed",
         {"usr/bin", "usr/lib/quendal", "usr/share/quendal"},
         "usr/bin/quendal",
         plain,
         "usr/lib/quendal"},
        {"multiarch",
         {"usr/bin", "usr/lib/x86_64-linux-gnu/quendal", "usr/share/quendal"},
         "usr/bin/quendal",
         multiarch,
         "usr/lib/x86_64-linux-gnu/quendal"},
        {"multiarch build, plain library directory",
         {"usr/bin", "usr/lib/quendal", "usr/share/quendal"},
         "usr/bin/quendal",
         multiarch,
         "usr/lib/quendal"},
        {"build directory", {"build/lib/quendal", "share/quendal"}, "build/quendal", plain, nullptr},
        {"no data directory", {"usr/bin", "usr/lib/quendal", "usr/share"}, "usr/bin/quendal", plain, nullptr},
        {"no library directory", {"usr/bin", "usr/share/quendal"}, "usr/bin/quendal", plain, nullptr},
        {"data directory is a file",
         {"usr/bin", "usr/lib/quendal", "usr/share"},
         "usr/bin/quendal",
         plain,
         nullptr,
         "usr/share/quendal"},
    };
    for (const Case& c : cases) {
        // A fresh root per case keeps the directories of one layout from completing the next,
        // which would turn a missing directory into a found one.
        testing::TempDir root;
        makeDirectories(root, c.tree);
        if (c.file != nullptr) {
            testing::writeFile(root / c.file, "");
        }
        const std::optional<Installation> installation = installationOf(root / c.executable, c.dirs);
        if (c.library == nullptr) {
            EXPECT_FALSE(installation.has_value()) << c.name;
            continue;
        }
        ASSERT_TRUE(installation.has_value()) << c.name;
        EXPECT_EQ(installation->libraryDirectory, root / c.library) << c.name;
        EXPECT_EQ(installation->dataDirectory, root / "usr/share/quendal") << c.name;
    }
}

TEST(UserDirectories, FollowTheVariablesWhenAbsoluteElseTheHomeDirectory) {
    struct Case {
        const char* dataHome;
        const char* configHome;
        const char* home;
        const char* expectedData;
        const char* expectedConfig;
    };
    // The two directories are decided separately: with /x/daten/ and no second variable, the first
    // is taken without its trailing slash and the second becomes /home/u/.config. Without an
    // absolute home there is nothing to fall back on, and both results are empty rather than
    // relative to the working directory.
    const Case cases[] = {
        {"/x/daten", "/x/konf", "/home/u", "/x/daten", "/x/konf"},
        {nullptr, nullptr, "/home/u", "/home/u/.local/share", "/home/u/.config"},
        {"", "", "/home/u", "/home/u/.local/share", "/home/u/.config"},
        {"daten", "./konf", "/home/u", "/home/u/.local/share", "/home/u/.config"}, // relative: ignored
        {"/x/daten/", nullptr, "/home/u/", "/x/daten", "/home/u/.config"},
        {nullptr, nullptr, nullptr, "", ""},
        {nullptr, nullptr, "relativ", "", ""},
    };
    for (const Case& c : cases) {
        const UserDirectories directories = userDirectoriesFrom(c.dataHome, c.configHome, c.home);
        EXPECT_EQ(directories.dataHome, c.expectedData) << (c.dataHome ? c.dataHome : "(null)");
        EXPECT_EQ(directories.configHome, c.expectedConfig) << (c.configHome ? c.configHome : "(null)");
    }
}

// Returns 0 when stat() fails, since the structure is zeroed first; a directory that was not made
// therefore fails the comparison with 0700. A symbolic link is followed to its target.
mode_t modeOf(const std::filesystem::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    // Keeps the permission bits with setuid, setgid and sticky, and drops the file type bits, so
    // that the result can be compared with a plain octal mode.
    return status.st_mode & 07777;
}

TEST(UserDirectories, APrivateDirectoryIsMadeWithItsParentsWithMode0700) {
    testing::TempDir dir;
    const std::filesystem::path target = dir / "home/.local/share/quendal";
    EXPECT_EQ(createPrivateDirectory(target, "Das Programmverzeichnis"), "");
    // None of the four levels exists in the fresh temporary directory, so each of them has to be
    // made with mode 0700. Checking the parents matters: setting the mode of the last level alone
    // would leave the others to the umask.
    for (const char* made : {"home", "home/.local", "home/.local/share", "home/.local/share/quendal"}) {
        EXPECT_EQ(modeOf(dir / made), 0700u) << made;
    }

    // One that is there keeps its mode: the user may have opened it on purpose.
    ::chmod(target.c_str(), 0750);
    EXPECT_EQ(createPrivateDirectory(target, "Das Programmverzeichnis"), "");
    EXPECT_EQ(modeOf(target), 0750u);
}

TEST(UserDirectories, WhatStandsInTheWayOfAPrivateDirectoryIsNamed) {
    testing::TempDir dir;
    testing::writeFile(dir / "datei", "");
    const std::string base = dir.path().string();
    EXPECT_EQ(createPrivateDirectory(dir / "datei", "Das Programmverzeichnis"),
              "Das Programmverzeichnis " + base + "/datei ist kein Verzeichnis.");
    EXPECT_EQ(createPrivateDirectory(dir / "datei/quendal", "Das Programmverzeichnis"),
              "Das Programmverzeichnis " + base + "/datei/quendal kann nicht angelegt werden: " + base +
                  "/datei ist kein Verzeichnis.");
    // The link's target is not created. A check that follows links reports nothing there, although
    // the name is taken.
    std::filesystem::create_directory_symlink(dir / "fehlt", dir / "verwaist");
    EXPECT_EQ(createPrivateDirectory(dir / "verwaist", "Das Programmverzeichnis"),
              "Das Programmverzeichnis " + base + "/verwaist ist kein Verzeichnis.")
        << "a link that leads nowhere is not made into a directory";
}

} // namespace
} // namespace quendal::platform

namespace quendal::store {
namespace {

// An installation below a temporary directory, the executable in prefix/bin, the user's data home beside.
struct InstalledTree {
    // Has to stay the first member: the ones below are initialised from it in the order of
    // declaration, and programDirectory in turn from dataHome. Being first, it is also destroyed
    // last.
    testing::TempDir root;
    platform::Installation installation{root / "usr/lib/quendal", root / "usr/share/quendal"};
    std::filesystem::path executable = root / "usr/bin/quendal";
    std::filesystem::path dataHome = root / "home/.local/share";
    std::filesystem::path programDirectory = dataHome / "quendal";

    // Makes the directories but no files and no executable, so a test puts in just the files whose
    // place it wants to check.
    InstalledTree() {
        std::filesystem::create_directories(installation.libraryDirectory);
        std::filesystem::create_directories(installation.dataDirectory);
        std::filesystem::create_directories(programDirectory);
    }
    platform::ProgramPaths paths() const {
        return programPathsAtStart(executable, std::nullopt, installation, dataHome);
    }
};

TEST(ProgramFiles, InstalledTheSettingsAndTheLogAreTheUsersAndTheDefaultsTheInstallations) {
    // No default file exists anywhere in this tree. The installation's path is still the answer
    // when the user's directory lacks the file, so a missing file is looked for at its installed
    // place.
    const InstalledTree tree;
    const platform::ProgramPaths paths = tree.paths();
    EXPECT_EQ(paths.directory, tree.programDirectory);
    EXPECT_EQ(settingsPath(paths), tree.programDirectory / "quendal.INI");
    EXPECT_EQ(defaultLogPath(paths), tree.programDirectory / "quendal.LOG");
    EXPECT_EQ(tariffLibraryPath(paths), tree.installation.libraryDirectory / "TARIF.DLL");
    EXPECT_EQ(holidayListPath(paths), tree.installation.dataDirectory / "FEIERTAG.LST");
    EXPECT_EQ(defaultSoundPath(paths), tree.installation.dataDirectory / "quendal.WAV");
    EXPECT_EQ(helpPath(paths), tree.installation.dataDirectory / "quendal.HLP");
}

// Anything under the name is the user's: a TARIF.DLL that cannot be loaded is then reported by its path
// instead of being passed over for the installation's.
TEST(ProgramFiles, InstalledAFileOfTheUsersOwnIsTakenFirst) {
    const InstalledTree tree;
    testing::writeFile(tree.programDirectory / "FEIERTAG.LST", "");
    testing::writeFile(tree.programDirectory / "quendal.HLP", "");
    std::filesystem::create_symlink(tree.root / "fehlt", tree.programDirectory / "TARIF.DLL");
    const platform::ProgramPaths paths = tree.paths();
    EXPECT_EQ(tariffLibraryPath(paths), tree.programDirectory / "TARIF.DLL");
    EXPECT_EQ(holidayListPath(paths), tree.programDirectory / "FEIERTAG.LST");
    EXPECT_EQ(helpPath(paths), tree.programDirectory / "quendal.HLP");
    // The choice is made for each file by itself: the user has no quendal.WAV here, so the
    // installation's is named beside three files of the user's own.
    EXPECT_EQ(defaultSoundPath(paths), tree.installation.dataDirectory / "quendal.WAV");
}

TEST(ProgramFiles, ABuildDirectoryOrAHomeHoldsEveryFile) {
    const InstalledTree tree;
    const std::filesystem::path home = tree.root / "eigen";
    // The first start passes a home along with an installation, and the home wins: the
    // installation is dropped from the paths. The second has neither, as when run from a build
    // directory.
    for (const platform::ProgramPaths& paths :
         {programPathsAtStart(tree.executable, home, tree.installation, tree.dataHome),
          programPathsAtStart(tree.root / "build/quendal", std::nullopt, std::nullopt, tree.dataHome)}) {
        const std::filesystem::path directory = paths.directory;
        EXPECT_FALSE(paths.installation.has_value());
        EXPECT_EQ(settingsPath(paths), directory / "quendal.INI");
        EXPECT_EQ(tariffLibraryPath(paths), directory / "TARIF.DLL");
        EXPECT_EQ(holidayListPath(paths), directory / "FEIERTAG.LST");
        EXPECT_EQ(defaultSoundPath(paths), directory / "quendal.WAV");
        EXPECT_EQ(helpPath(paths), directory / "quendal.HLP");
    }
}

// "LogFile" and "WavFile" name their file relative to the program directory: every start, from whatever
// working directory, and `--report` find the same log. Installed, a relative sound is the user's too.
TEST(ProgramFiles, FilesTheSettingsNameAreRelativeToTheProgramDirectory) {
    const InstalledTree tree;
    const platform::ProgramPaths paths = tree.paths();
    const std::filesystem::path dir = tree.programDirectory;
    struct Case {
        const char* stored;
        std::filesystem::path log;
        std::filesystem::path sound;
    };
    // An empty value means the default, which for the sound is the installation's since the user
    // has no file of that name. Otherwise the value is appended to the program directory as it
    // stands, with alt/.. left in place, and an absolute value replaces the directory, as the path
    // operator / does.
    const Case cases[] = {
        {"", dir / "quendal.LOG", tree.installation.dataDirectory / "quendal.WAV"},
        {"Anrufe.LOG", dir / "Anrufe.LOG", dir / "Anrufe.LOG"},
        {"alt/../2026/a b.txt", dir / "alt/../2026/a b.txt", dir / "alt/../2026/a b.txt"},
        {"/var/tmp/Anrufe.LOG", "/var/tmp/Anrufe.LOG", "/var/tmp/Anrufe.LOG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        testing::writeFile(settingsPath(paths), std::string("[Options]\r\nLogFile=") + c.stored +
                                                    "\r\nWavFile=" + c.stored + "\r\n");
        profile::Store files;
        const SettingsFile settings(files, settingsPath(paths));
        EXPECT_EQ(logPath(settings, paths), c.log);
        EXPECT_EQ(soundPath(settings, paths), c.sound);
    }
}

TEST(ProgramFiles, TheVersionTellsWhereEachFileWasFound) {
    const InstalledTree tree;
    // One file for each kind of answer: the sound in the user's directory, the library and the
    // holiday list in the installation, and the help file nowhere, which is reported as missing
    // with its installed path.
    testing::writeFile(tree.programDirectory / "quendal.WAV", "");
    testing::writeFile(tree.installation.libraryDirectory / "TARIF.DLL", "");
    testing::writeFile(tree.installation.dataDirectory / "FEIERTAG.LST", "");
    const std::string user = tree.programDirectory.string();
    const std::string share = tree.installation.dataDirectory.string();
    EXPECT_EQ(
        describeProgramFiles(tree.paths()),
        "Programmverzeichnis: " + user + "\n" + "TARIF.DLL: " + tree.installation.libraryDirectory.string() +
            "/TARIF.DLL (Installation)\n" + "FEIERTAG.LST: " + share + "/FEIERTAG.LST (Installation)\n" +
            "quendal.WAV: " + user + "/quendal.WAV (Programmverzeichnis)\n" + "quendal.HLP: " + share +
            "/quendal.HLP (fehlt)\n");

    std::filesystem::remove_all(tree.programDirectory);
    EXPECT_TRUE(describeProgramFiles(tree.paths())
                    .starts_with("Programmverzeichnis: " + user + " (wird beim ersten Start angelegt)\n"));
}

} // namespace
} // namespace quendal::store
