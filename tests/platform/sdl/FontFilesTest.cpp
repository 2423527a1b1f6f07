/*
 * Checks how FontFiles turns a family name into file names and finds its regular and bold files
 * below a folder. Each test gets its own temporary tree with one complete family, spread over two
 * directory levels, and one that lacks its bold file.
 */
#include "platform/sdl/FontFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

using Engine::FontFiles;

// A font folder of its own: files are empty, only their names and places count here.
class FontFolder : public testing::Test {
protected:
    // One folder per test, as CTest runs the tests side by side.
    FontFolder()
        : root(std::filesystem::path(testing::TempDir()) /
               (std::string("quintara-font-files-") +
                testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // Clears what a run that ended before the destructor may have left behind.
        std::filesystem::remove_all(root);
        Touch("truetype/fonte-teste/FonteTeste-Regular.ttf");
        Touch("truetype/fonte-teste/bold/FonteTeste-Bold.ttf");
        Touch("truetype/so-regular/SoRegular-Regular.ttf");
    }
    ~FontFolder() override { std::filesystem::remove_all(root); }

    void Touch(const std::string& file) const {
        // Opening a stream doesn't create directories, so they have to be made first.
        std::filesystem::create_directories((root / file).parent_path());
        std::ofstream(root / file) << "";
    }

    std::filesystem::path root;
};

TEST_F(FontFolder, AFamilyIsFoundByItsFileNamesAnywhereBelowTheFolder) {
    // Spaces are dropped from the family, and a hyphen joins it to the weight.
    EXPECT_EQ(FontFiles::FileName("Open Sans", "Bold"), "OpenSans-Bold.ttf");
    const auto found = FontFiles::Find("Fonte Teste", root);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->regular, root / "truetype/fonte-teste/FonteTeste-Regular.ttf");
    EXPECT_EQ(found->bold, root / "truetype/fonte-teste/bold/FonteTeste-Bold.ttf");
}

TEST_F(FontFolder, AFamilyWithoutBothWeightsOrAnythingButAFamilyNameIsNone) {
    // The first family has no bold file and the second doesn't exist. The rest aren't accepted as
    // family names: empty, a leading space, a path, a tab, a dot, and 65 characters.
    const std::string refused[] = {"So Regular",
                                   "Outra Fonte",
                                   "",
                                   " Fonte Teste",
                                   "../fonte-teste/FonteTeste",
                                   "Fonte\tTeste",
                                   "Fonte Teste.ttf",
                                   std::string(65, 'a')};
    for (const std::string& family : refused)
        EXPECT_FALSE(FontFiles::Find(family, root)) << family;
    // A missing folder gives no result instead of an exception.
    EXPECT_FALSE(FontFiles::Find("Fonte Teste", root / "no-such-folder"));
    // 64 characters is the longest name accepted, one fewer than the last refused above.
    EXPECT_TRUE(FontFiles::IsFamilyName(std::string(64, 'a')));
}

} // namespace
