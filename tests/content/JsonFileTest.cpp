/*
 * Checks how JSON content is read from disk or from text and how its fields are then looked up by
 * name. Read takes a path, while Parse takes text plus the name to report, and both give a file
 * whose Root is the starting point for the typed getters. Failures arrive as content errors whose
 * text goes to the matchers, so the wording is tested along with the failure.
 */
#include "content/JsonFile.h"

#include "ContentFixture.h"
#include "support/TemporaryFolder.h"

#include <fstream>
#include <gmock/gmock.h>

using Corvane::Quintara::Content::JsonFile;
using testing::HasSubstr;

TEST(JsonFile, MissingFileIsAnErrorNamingTheFile) {
    const Testing::TemporaryFolder folder;
    const auto path = folder / "quintara-no-such-file.json";
    EXPECT_THAT(Testing::ContentErrorOf([&] { JsonFile::Read(path); }),
                AllOf(HasSubstr("quintara-no-such-file.json"), HasSubstr("cannot be opened")));
}

TEST(JsonFile, ReadsAFileFromDisk) {
    const Testing::TemporaryFolder folder;
    const auto path = folder / "quintara-json-file-test.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Read opens it.
    std::ofstream(path) << R"({"name": "sono"})";
    const JsonFile file = JsonFile::Read(path);
    EXPECT_EQ(file.String(file.Root(), "name", ""), "sono");
}

TEST(JsonFile, UnusableTextIsAnError) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // "[1, 2]" is well-formed JSON and is refused for its top level being an array, hence its
    // different message.
    const Case cases[] = {
        {R"({"a": )", "is not valid JSON"},
        {"", "is not valid JSON"},
        {"\xff\xfe{}", "is not valid JSON"},
        {R"({"a": "\xc3"})", "is not valid JSON"}, // a cut UTF-8 sequence
        {"[1, 2]", "must hold a JSON object"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(Testing::ContentErrorOf([&] { JsonFile::Parse(c.text, "broken.json"); }),
                    AllOf(HasSubstr("broken.json"), HasSubstr(c.problem)))
            << c.text;
}

TEST(JsonFile, FieldErrorsNameTheFieldPath) {
    const JsonFile file = JsonFile::Parse(R"({"page": {"title": 3, "empty": "", "list": {}}})", "t.json");
    // The last argument is the path of the object being searched, which messages put before the
    // field's name: empty for the root, then "page", giving "page.title".
    const auto& page = file.Object(file.Root(), "page", "");
    EXPECT_THAT(Testing::ContentErrorOf([&] { file.String(page, "title", "page"); }),
                HasSubstr("t.json: page.title: must be a string"));
    EXPECT_THAT(Testing::ContentErrorOf([&] { file.Text(page, "empty", "page"); }),
                HasSubstr("page.empty: must not be empty"));
    EXPECT_THAT(Testing::ContentErrorOf([&] { file.Array(page, "list", "page"); }),
                HasSubstr("page.list: must be an array"));
    EXPECT_THAT(Testing::ContentErrorOf([&] { file.Number(page, "missing", "page"); }),
                HasSubstr("page.missing: is missing"));
    // page["title"] is the number 3, so the error concerns the container and names "page.title",
    // not the requested field x.
    EXPECT_THAT(Testing::ContentErrorOf([&] { file.Object(page["title"], "x", "page.title"); }),
                HasSubstr("page.title: must be an object"));
}

TEST(JsonFile, AFolderInPlaceOfTheFileIsSaidToBeOne) {
    const Testing::TemporaryFolder parent;
    const auto folder = parent / "quintara-json-folder-test.json";
    // The folder has a .json name, so the extension cannot tell the two apart.
    std::filesystem::create_directories(folder);
    EXPECT_THAT(Testing::ContentErrorOf([&] { JsonFile::Read(folder); }),
                AllOf(HasSubstr("quintara-json-folder-test.json"), HasSubstr("is a folder, not a file")));
}
