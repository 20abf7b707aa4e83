#include "platform/module_loader.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace quendal::platform {
namespace {

const std::filesystem::path kSample = std::filesystem::path(QUENDAL_PROGRAM_DIR) / "TARIF.DLL";

class SharedObjectLoading : public ::testing::Test {
  protected:
    std::filesystem::path copyOfSample(mode_t mode) {
        std::filesystem::path copy = dir / "TARIF.DLL";
        std::filesystem::copy_file(kSample, copy, std::filesystem::copy_options::overwrite_existing);
        ::chmod(copy.c_str(), mode);
        return copy;
    }
    testing::TempDir dir;
    SharedObjectLoader loader;
};

TEST_F(SharedObjectLoading, LoadsARegularFileOfTheUserAndFindsItsSymbols) {
    const auto module = loader.load(copyOfSample(0755));
    ASSERT_NE(module, nullptr);
    EXPECT_NE(module->symbol("GetPfPerUnit"), nullptr);
    EXPECT_EQ(module->symbol("NoSuchEntryPoint"), nullptr);
}

TEST_F(SharedObjectLoading, RefusesWhatIsNotSafeToLoad) {
    EXPECT_EQ(loader.load(copyOfSample(0775)), nullptr) << "writable by the group";
    EXPECT_EQ(loader.load(copyOfSample(0757)), nullptr) << "writable by others";
    std::filesystem::remove(dir / "TARIF.DLL");
    std::filesystem::create_symlink(kSample, dir / "TARIF.DLL");
    EXPECT_EQ(loader.load(dir / "TARIF.DLL"), nullptr) << "a symbolic link";
    std::filesystem::remove(dir / "TARIF.DLL");
    std::filesystem::create_directory(dir / "TARIF.DLL");
    EXPECT_EQ(loader.load(dir / "TARIF.DLL"), nullptr) << "a directory";
    testing::writeFile(dir / "garbage.DLL", "not a shared object");
    EXPECT_EQ(loader.load(dir / "garbage.DLL"), nullptr) << "not loadable";
    EXPECT_EQ(loader.load(dir / "missing.DLL"), nullptr) << "missing";
}

} // namespace
} // namespace quendal::platform
