#include "platform/program_paths.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace quendal::platform {
namespace {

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
    EXPECT_EQ(homeDirectoryProblem(dir / "datei" / "unten"),
              "Das Programmverzeichnis " + base +
                  "/datei/unten gibt es nicht: ein Teil des Pfades ist kein Verzeichnis.");
}

} // namespace
} // namespace quendal::platform
