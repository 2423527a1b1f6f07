/*
 * Checks that bytes given to an AtomicFileWriter stay out of sight until a commit, and that a
 * failed or dropped write leaves the folder as it was. The fixture gives a test an emptied folder
 * of its own. A writer is fed through Write and ended by Commit, CommitWithoutReplacing or its
 * destructor, after which the target is read back and the folder's entries are counted. The count
 * is what reveals a temporary left beside the target, whatever its name.
 */
#include "platform/core/AtomicFileWriter.h"

#include "support/FileSizeLimit.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

using Engine::AtomicFileWriter;

// A file that cannot be opened reads as an empty string, the same as an empty file, so a test that
// must tell them apart asks exists as well.
std::string Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::size_t FilesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

class AtomicFileWriterTest : public ::testing::Test {
protected:
    // The members are initialized before this body runs, so folder is already set. Leftovers of an
    // earlier run must go first, or they would upset the entry counts.
    AtomicFileWriterTest() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    // One folder a test: CTest runs them side by side.
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) /
        (std::string("atomic-writer-") + testing::UnitTest::GetInstance()->current_test_info()->name());
    const std::filesystem::path target = folder / "picture.png";
};

TEST_F(AtomicFileWriterTest, CommittedBytesReplaceTheTargetWhole) {
    std::ofstream(target) << "old";
    AtomicFileWriter writer(target);
    EXPECT_TRUE(writer.Write("new ", 4));
    EXPECT_TRUE(writer.Write("content", 7));
    EXPECT_EQ(Read(target), "old"); // nothing shows before the commit
    ASSERT_TRUE(writer.Commit()) << writer.Error();
    EXPECT_EQ(Read(target), "new content");
    EXPECT_EQ(FilesIn(folder), 1u);
}

TEST_F(AtomicFileWriterTest, ATargetNameOfTheLongestKindStillGetsItsTemporary) {
    // 251 + 4 = 255 bytes, the longest file name common file systems take. A temporary named by
    // adding a suffix to the target's name would be too long here.
    const auto longest = folder / (std::string(251, 'n') + ".png");
    AtomicFileWriter writer(longest);
    EXPECT_TRUE(writer.Write("png", 3));
    ASSERT_TRUE(writer.Commit()) << writer.Error();
    EXPECT_EQ(Read(longest), "png");
    EXPECT_EQ(FilesIn(folder), 1u);
}

TEST_F(AtomicFileWriterTest, AFailedWriteLeavesTheTargetAsItWasAndNoTemporary) {
    const std::string big(64 * 1024, 'x');
    // The order matters: the round without a target has to come first, because the "old" file made
    // for the second round stays in the folder.
    for (const bool existed : {false, true}) {
        if (existed)
            std::ofstream(target) << "old";
        {
            // The inner block ends the writer before the checks, so its clean-up is part of what
            // is tested. The 65,536 bytes are far above this 1000, which makes the first Write
            // fail.
            const Testing::FileSizeLimit nearlyFull(1000);
            AtomicFileWriter writer(target);
            EXPECT_FALSE(writer.Write(big.data(), big.size()));
            // The failure sticks: four more bytes are refused too, and so is the commit, since the
            // content would have a hole in it.
            EXPECT_FALSE(writer.Write("more", 4));
            EXPECT_FALSE(writer.Commit());
            EXPECT_NE(writer.Error().find("cannot write"), std::string::npos) << writer.Error();
        }
        EXPECT_EQ(std::filesystem::exists(target), existed);
        if (existed) {
            EXPECT_EQ(Read(target), "old");
        }
        EXPECT_EQ(FilesIn(folder), existed ? 1u : 0u);
    }
}

TEST_F(AtomicFileWriterTest, AFolderThatIsNotThereIsAnErrorNotACrash) {
    // The constructor does not throw for the missing folder. The failure shows in the results of
    // Write and Commit, and Error still tells of the creation.
    AtomicFileWriter writer(folder / "missing" / "picture.png");
    EXPECT_FALSE(writer.Write("x", 1));
    EXPECT_FALSE(writer.Commit());
    EXPECT_NE(writer.Error().find("cannot create"), std::string::npos) << writer.Error();
}

TEST_F(AtomicFileWriterTest, AWriterDroppedWithoutCommitLeavesNothing) {
    {
        // Nothing commits this writer, so its destructor at the closing brace has to remove the
        // temporary.
        AtomicFileWriter writer(target);
        writer.Write("half", 4);
    }
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(FilesIn(folder), 0u);
}

TEST_F(AtomicFileWriterTest, ANewFileNeverReplacesOneOfItsName) {
    std::ofstream(target) << "kept";
    std::vector<std::filesystem::path> placed;
    // picture.png is taken, so "first" lands in picture-2.png. The second writer finds that name
    // taken too and moves on to picture-3.png. The path chosen comes back through where.
    for (const char* text : {"first", "second"}) {
        AtomicFileWriter writer(target);
        writer.Write(text, std::strlen(text));
        std::filesystem::path where;
        ASSERT_TRUE(writer.CommitWithoutReplacing(where)) << writer.Error();
        placed.push_back(where);
    }
    EXPECT_EQ(Read(target), "kept");
    EXPECT_EQ(placed,
              (std::vector<std::filesystem::path>{folder / "picture-2.png", folder / "picture-3.png"}));
    EXPECT_EQ(Read(placed[0]), "first");
    EXPECT_EQ(Read(placed[1]), "second");
    EXPECT_EQ(FilesIn(folder), 3u);
}

} // namespace
