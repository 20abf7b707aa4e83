// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The parts of the program that the executable loads: found beside it or in the installation's library
// directory, and refused, with a German message naming the file, unless they are its own and nobody else
// could have changed them.

#include "platform/program_module.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace quendal::platform {
namespace {

TEST(ProgramModule, LiesBesideTheExecutableOrInTheInstallationsLibraryDirectory) {
    EXPECT_EQ(programModuleFile("/home/u/build/quendal", std::nullopt, kCoreModule),
              "/home/u/build/quendal-core.so");
    const Installation installed{"/usr/lib/x86_64-linux-gnu/quendal", "/usr/share/quendal"};
    EXPECT_EQ(programModuleFile("/usr/bin/quendal", installed, kWindowsModule),
              "/usr/lib/x86_64-linux-gnu/quendal/quendal-windows.so");
}

TEST(ProgramModule, IsRefusedUnlessItIsAPartOfThisProgramThatNobodyElseCouldChange) {
    const testing::TempDir dir;
    ::chmod(dir.path().c_str(), 0700);
    const std::filesystem::path part = dir / "quendal-core.so";
    const auto problemOf = [&part] {
        const ProgramModule module = loadProgramModule(part, "1.10");
        EXPECT_EQ(module.entry, nullptr);
        return module.problem;
    };
    EXPECT_EQ(problemOf(),
              "Der Programmteil " + part.string() + " fehlt; Quendal ist nicht vollständig installiert.");

    // A shared object of another program (the sample tariff library) carries neither entry nor version.
    std::filesystem::copy_file(std::filesystem::path(QUENDAL_PROGRAM_DIR) / "TARIF.DLL", part);
    ::chmod(part.c_str(), 0755);
    EXPECT_EQ(problemOf(),
              "Der Programmteil " + part.string() + " gehört nicht zu dieser Programmdatei (Quendal 1.10).");

    ::chmod(part.c_str(), 0777);
    EXPECT_EQ(problemOf(), "Der Programmteil " + part.string() + " ist für Gruppe oder andere beschreibbar.");
    ::chmod(part.c_str(), 0755);

    const std::filesystem::path link = dir / "quendal-windows.so";
    std::filesystem::create_symlink(part, link);
    const ProgramModule linked = loadProgramModule(link, "1.10");
    EXPECT_EQ(linked.entry, nullptr);
    EXPECT_EQ(linked.problem,
              "Der Programmteil " + link.string() +
                  " ist eine symbolische Verknüpfung; geladen wird nur eine gewöhnliche Datei.");

    // A directory on its way that others may write: they could have put their own part there.
    ::chmod(dir.path().c_str(), 0777);
    EXPECT_NE(problemOf().find(dir.path().string()), std::string::npos);
    ::chmod(dir.path().c_str(), 0700);
}

} // namespace
} // namespace quendal::platform
