/*
 * Keeps two sections of content/README.md in step with the page table and checks the names in that
 * table. The first test compares each marked section with the text generated from the table, or
 * rewrites it when asked to through the environment. The second walks the rows and their controls,
 * looking for duplicates and gaps.
 */
#include "content/PageTable.h"

#include "ContentFixture.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

using Corvane::Quintara::Content::PageRow;
using Corvane::Quintara::Content::PageTable;

namespace {

std::filesystem::path ContentReadme() {
    return Testing::ContentDirectory() / "README.md";
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The text between a section's marker line and the next "<!-- end -->" line.
struct Section {
    // An end still at npos means that no complete section was found, whether the marker or its
    // closing line is absent.
    std::size_t begin = std::string::npos;
    std::size_t end = std::string::npos;
};

Section Find(const std::string& readme, std::string_view marker) {
    Section section;
    const std::size_t at = readme.find(marker);
    if (at == std::string::npos)
        return section;
    section.begin = readme.find('\n', at) + 1;
    // The search starts at this section's beginning, so the closing line of an earlier section is
    // not taken for its own.
    section.end = readme.find("<!-- end -->", section.begin);
    return section;
}

constexpr std::string_view ObjectsMarker = "<!-- page objects: generated from the page table -->";
constexpr std::string_view ControlsMarker = "<!-- page controls: generated from the page table -->";

// content/README.md documents the paths and the wiring that are built. After a change to the page
// table, run this test with QUINTARA_UPDATE_DOCS=1 to rewrite both sections from the table.
TEST(PageTable, ContentReadmeShowsTheTable) {
    std::string readme = Read(ContentReadme());
    const std::pair<std::string_view, std::string> sections[] = {
        {ObjectsMarker, PageTable::ObjectsMarkdown()}, {ControlsMarker, PageTable::ControlsMarkdown()}};
    // Only the variable's presence counts: even an empty value or "0" switches to rewriting.
    const bool update = std::getenv("QUINTARA_UPDATE_DOCS") != nullptr;
    for (const auto& [marker, expected] : sections) {
        // Looked up afresh for each section, because replacing the first one may have shifted the
        // second.
        const Section found = Find(readme, marker);
        // Stops the test before a bad range is replaced and before anything is written to disk.
        ASSERT_NE(found.end, std::string::npos) << "content/README.md lacks the section " << marker;
        if (update)
            readme.replace(found.begin, found.end - found.begin, expected);
        else
            EXPECT_EQ(readme.substr(found.begin, found.end - found.begin), expected)
                << "content/README.md is behind the page table; run with QUINTARA_UPDATE_DOCS=1";
    }
    if (update)
        std::ofstream(ContentReadme()) << readme;
}

TEST(PageTable, PagesAndControlsAreNamedOnce) {
    std::set<std::string_view> pages;
    for (const PageRow& row : PageTable::Rows()) {
        EXPECT_TRUE(pages.insert(row.name).second) << row.name;
        EXPECT_NE(row.build, nullptr) << row.name;
        // A new set for each page: two pages may use the same control name, one page may not use
        // it twice.
        std::set<std::string_view> controls;
        for (const auto& control : row.controls) {
            EXPECT_TRUE(controls.insert(control.name).second) << row.name << "/" << control.name;
            EXPECT_FALSE(control.operations.empty()) << row.name << "/" << control.name;
        }
    }
    // Adding or removing a page means changing this count too.
    EXPECT_EQ(pages.size(), 11u);
}

} // namespace
