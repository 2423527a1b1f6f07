/*
 * Checks a history of results that lives in one JSON file. Keep and Forget change it and return
 * the list that remains, Clear removes the file, and Load reads it, moving a file it cannot read
 * out of the way. Fresh ResultHistoryFile objects on the same path, and in one test separate
 * processes, show that the file holds the state and not the object. ResultHistoryFormat supplies
 * the text from which the full and damaged files are made.
 */
#include "platform/device/ResultHistoryFile.h"

#include "platform/device/ResultHistoryFormat.h"
#include "support/TemporaryFolder.h"
#include "support/TestWorld.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Engine::ResultHistoryFile;
using Engine::ResultHistoryFormat;
using Engine::SavedResult;

constexpr std::int64_t November12 = 1794508205; // 2026-11-12T18:30:05Z

// The ratings include both ends of the range, 0 and 1, and some keywords have letters of several
// bytes. The table of unreadable files searches the written text for pieces such as 0.733 and
// "sono", so a change here must be followed there.
SavedResult Result(std::int64_t keptAt, float weight = 0.733f) {
    return {keptAt,
            {{"trânsito", "EXTERNO", weight, 0.1f},
             {"sono", "INTERNO", 0.5f, 0.5f},
             {"dívidas", "EXTERNO", 1.0f, 0.0f},
             {"cafeína", "MAU_HABITO", 0.25f, 0.999f},
             {"filhos", "RELACAO_INTERPESSOAL", 0.0f, 1.0f}}};
}

// A missing or empty file reads as an empty string.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The history's folder does not exist at the start of a test, so it is made first. The temporary
// stream closes at the end of its statement, which puts the bytes in the file before a store opens
// it.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The files beside the history that an unreadable one was renamed to.
std::vector<std::filesystem::path> SetAside(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("results.json.unreadable-"))
            found.push_back(entry.path());
    return found;
}

class ResultHistoryFileTest : public Testing::TestWorld {
protected:
    // Must stay above file, whose initializer uses it: members are initialized in the order they
    // are declared.
    Testing::TemporaryFolder home{"quintara-history"};
    std::filesystem::path file = home / "quintara" / "results.json";
};

TEST_F(ResultHistoryFileTest, KeptResultsAreReadBackWholeAfterARestart) {
    {
        ResultHistoryFile store(file);
        EXPECT_TRUE(store.Load().empty()); // no file yet
        EXPECT_FALSE(std::filesystem::exists(file.parent_path())) << "reading makes no folder";
        // The later result is kept first, so the oldest-first list expected below cannot come from
        // the order of the calls.
        store.Keep(Result(November12 + 86400));
        EXPECT_EQ(store.Keep(Result(November12)).size(), 2u);
        // The same result twice is one result.
        EXPECT_EQ(store.Keep(Result(November12)).size(), 2u);
    }
    ResultHistoryFile restarted(file);
    const std::vector<SavedResult> expected{Result(November12), Result(November12 + 86400)};
    EXPECT_EQ(restarted.Load(), expected); // oldest first, every field as kept
    EXPECT_NE(Read(file).find("\"keptAt\": \"2026-11-12T18:30:05Z\""), std::string::npos) << Read(file);
    // 0.733f has no exact binary form and would show a long tail if written out as a double. The
    // file has the short form, and the comparison above proves that it still reads back as the
    // same float.
    EXPECT_NE(Read(file).find("[\"trânsito\", \"EXTERNO\", 0.733, 0.1]"), std::string::npos) << Read(file);
}

TEST_F(ResultHistoryFileTest, ForgetRemovesOneAndClearRemovesTheFile) {
    ResultHistoryFile store(file);
    store.Keep(Result(November12));
    store.Keep(Result(November12 + 60));
    EXPECT_EQ(store.Forget(Result(November12)), std::vector<SavedResult>{Result(November12 + 60)});
    EXPECT_TRUE(store.Clear());
    EXPECT_FALSE(std::filesystem::exists(file));
    // The folder itself stays, but neither a lock file nor a temporary may remain in it.
    EXPECT_TRUE(std::filesystem::is_empty(file.parent_path())) << "nothing of the history is left behind";
    EXPECT_TRUE(store.Load().empty());
    EXPECT_TRUE(store.Clear()); // nothing to remove is no failure
}

TEST_F(ResultHistoryFileTest, AtMostFiveHundredAreKeptAndTheOldestGoFirst) {
    std::vector<SavedResult> results;
    // The file is written directly with 499 results. The first Keep fills it to 500, and the
    // second would make 501, so the result at November12 drops out and November12 + 1 becomes the
    // oldest.
    for (int index = 0; index < 499; ++index)
        results.push_back(Result(November12 + index));
    Write(file, ResultHistoryFormat::Write(results));
    ResultHistoryFile store(file);
    store.Keep(Result(November12 + 1000));
    const std::vector<SavedResult> kept = store.Keep(Result(November12 + 1001));
    ASSERT_EQ(kept.size(), ResultHistoryFormat::MaxResults);
    EXPECT_EQ(kept.front().keptAt, November12 + 1);
    EXPECT_EQ(kept.back().keptAt, November12 + 1001);
    // The list returned by Keep and the one in the file must have been cut alike.
    EXPECT_EQ(ResultHistoryFile(file).Load(), kept);
}

// Every file that cannot be read whole is renamed aside (never deleted), logged, and the history
// starts empty; keeping then starts a new file.
TEST_F(ResultHistoryFileTest, AnUnreadableFileIsKeptAsideAndTheHistoryStartsEmpty) {
    const std::string valid = ResultHistoryFormat::Write({Result(November12), Result(November12 + 60)});
    // Changes the first match only, so one damaged value in the first of two results must condemn
    // the whole file. If the piece is not found, replace throws, so a row cannot pass on undamaged
    // text by mistake.
    const auto replaced = [&](std::string_view what, std::string_view with) {
        std::string text = valid;
        text.replace(text.find(what), what.size(), with);
        return text;
    };
    // Several rows are valid JSON with one thing wrong. The added "x" key keeps the brackets
    // balanced, so only the type of stressors is off. The huge row adds nothing but spaces, 2 MiB
    // of them, so its size alone is the reason. The 501 results are all the same one, yet count as
    // 501 entries.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"not JSON", "{\"format\": \"quintara-results\", oops"},
        {"cut short", valid.substr(0, valid.size() / 2)},
        {"empty", ""},
        {"a later version", replaced("\"version\": 1", "\"version\": 2")},
        {"no version", replaced("\"version\": 1", "\"versio\": 1")},
        {"another format", replaced("quintara-results", "quintara-settings")},
        {"a list at the top", "[" + valid + "]"},
        {"a rating of another kind", replaced("0.733", "\"high\"")},
        {"a rating out of range", replaced("0.733", "1.5")},
        {"a boolean rating", replaced("0.733, 0.1]", "0.733, true]")},
        {"a time that is a number", replaced("\"2026-11-12T18:30:05Z\"", "1794508205")},
        {"an impossible time", replaced("2026-11-12T18:30:05Z", "2026-02-30T18:30:05Z")},
        {"stressors as a number", replaced("\"stressors\": [", "\"stressors\": 7, \"x\": [")},
        {"an empty keyword", replaced("\"sono\"", "\"\"")},
        {"a keyword too long", replaced("\"sono\"", "\"" + std::string(65, 's') + "\"")},
        {"a category of lower case", replaced("\"INTERNO\"", "\"interno\"")},
        {"a missing rating", replaced("0.733, 0.1]", "0.733]")},
        {"a stressor as an object", replaced("[\"sono\", \"INTERNO\", 0.5, 0.5]", "{\"keyword\": \"sono\"}")},
        {"nested very deep", std::string(100000, '[') + std::string(100000, ']')},
        {"huge", valid + std::string(2 * 1024 * 1024, ' ')},
        {"too many results", ResultHistoryFormat::Write(std::vector<SavedResult>(501, Result(November12)))},
        {"bytes that are no UTF-8", replaced("sono", "s\xff\xfeno")},
    };
    for (const auto& unreadable : cases) {
        SCOPED_TRACE(unreadable.name);
        // The folder goes between rows, or the file set aside by the row before would be found too
        // and the count of one would fail.
        std::filesystem::remove_all(file.parent_path());
        Write(file, unreadable.text);
        log.Clear();
        ResultHistoryFile store(file);
        EXPECT_TRUE(store.Load().empty());
        EXPECT_FALSE(std::filesystem::exists(file));
        const auto aside = SetAside(file.parent_path());
        // An ASSERT rather than an EXPECT, because front() on an empty list is undefined. A
        // failure here ends the whole test, not just the row.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(Read(aside.front()), unreadable.text) << "kept aside byte for byte";
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines().front().message.find("kept aside as " + aside.front().string()),
                  std::string::npos)
            << log.Lines().front().message;
        // The path is free again after the rename, so Keep starts a new file that a fresh object
        // can read.
        EXPECT_EQ(store.Keep(Result(November12)).size(), 1u);
        EXPECT_EQ(ResultHistoryFile(file).Load().size(), 1u);
    }
}

TEST_F(ResultHistoryFileTest, ASecondUnreadableFileDoesNotReplaceTheFirstKeptAside) {
    for (const char* text : {"first", "second"}) {
        Write(file, text);
        // Load is called for its side effect, the renaming. The two rounds follow each other
        // closely, so a name made only from the time in seconds could easily be the same for both.
        ResultHistoryFile(file).Load();
    }
    std::vector<std::string> kept;
    for (const auto& aside : SetAside(file.parent_path()))
        kept.push_back(Read(aside));
    // A directory is listed in no particular order, so the contents are sorted before they are
    // compared.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "second"}));
}

// Two windows keeping results at the same time: each change re-reads and merges under the folder
// lock, so none is lost.
TEST_F(ResultHistoryFileTest, TwoProcessesKeepingAtOnceLoseNothing) {
    constexpr int PerProcess = 30;
    std::vector<pid_t> children;
    for (int process = 0; process < 2; ++process) {
        // The child runs its loop and leaves through _exit. Without that it would go on in this
        // test as a second test runner, and an ordinary exit would run the parent's exit handlers
        // and could print its buffered output again.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ResultHistoryFile store(file);
            // The two processes use times 0 to 29 and 1000 to 1029 seconds after November12. No
            // two results are equal, so none is merged as a duplicate and 2 x 30 = 60 must remain.
            for (int index = 0; index < PerProcess; ++index)
                store.Keep(Result(November12 + process * 1000 + index));
            ::_exit(0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        // Both children must have ended before the file is counted. A child killed by a signal
        // fails the WIFEXITED check.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(ResultHistoryFile(file).Load().size(), 2u * PerProcess);
    // A file set aside would mean that one process had met a half-written file of the other.
    EXPECT_TRUE(SetAside(file.parent_path()).empty());
}

TEST(ResultHistoryFormat, TimesAreUtcToTheSecond) {
    std::int64_t seconds = 0;
    EXPECT_EQ(ResultHistoryFormat::FormatTime(November12), "2026-11-12T18:30:05Z");
    ASSERT_TRUE(ResultHistoryFormat::ParseTime("2026-11-12T18:30:05Z", seconds));
    EXPECT_EQ(seconds, November12);
    // The refused forms are a space for the T, a missing Z, hour 24, a year before 2000, a month
    // of one digit, and a sign where a digit belongs. "+026" has the right length and many number
    // parsers would take it, so the digits themselves have to be checked.
    for (const char* refused : {"2026-11-12 18:30:05Z", "2026-11-12T18:30:05", "2026-11-12T24:00:00Z",
                                "1999-12-31T23:59:59Z", "2026-1-12T18:30:05Z", "+026-11-12T18:30:05Z", ""})
        EXPECT_FALSE(ResultHistoryFormat::ParseTime(refused, seconds)) << refused;
}

} // namespace
