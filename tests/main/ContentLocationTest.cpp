/*
 * Checks that InstalledBeside, given the path of a program in bin, finds share/quintara under the
 * same prefix, and only when that is a folder. Prefix builds a small tree on disk for each case.
 */
#include "main/ContentLocation.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using Corvane::Quintara::Runner::ContentLocation;
namespace fs = std::filesystem;

// A prefix as a package unpacks it: <prefix>/bin/quintara, and <prefix>/share/quintara when `content`
// says what to put there.
fs::path Prefix(const std::string& name, const std::string& content) {
    // The tree is cleared first, since a folder left by an earlier run would be found by a case
    // that expects none.
    const fs::path prefix = fs::path(testing::TempDir()) / "content-location" / name;
    fs::remove_all(prefix);
    fs::create_directories(prefix / "bin");
    std::ofstream(prefix / "bin" / "quintara") << "program";
    if (content == "folder")
        fs::create_directories(prefix / "share" / "quintara");
    else if (content == "file") {
        fs::create_directories(prefix / "share");
        std::ofstream(prefix / "share" / "quintara") << "not a folder";
    }
    return prefix;
}

TEST(ContentLocation, AnInstalledProgramReadsTheDataFolderOfItsOwnPrefix) {
    const struct {
        const char* name;
        const char* content;
        bool found;
    } cases[] = {
        {"installed", "folder", true},
        {"unpacked-without-content", "none", false},
        {"content-is-a-file", "file", false},
    };
    for (const auto& [name, content, found] : cases) {
        const fs::path prefix = Prefix(name, content);
        const auto folder = ContentLocation::InstalledBeside(prefix / "bin" / "quintara");
        // The case name is streamed because the three cases share this line.
        ASSERT_EQ(folder.has_value(), found) << name;
        if (folder) {
            // Compares what the paths lead to, not their spelling, so a result such as
            // bin/../share/quintara would pass too.
            EXPECT_TRUE(fs::equivalent(*folder, prefix / "share" / "quintara")) << *folder;
        }
    }
}

} // namespace
