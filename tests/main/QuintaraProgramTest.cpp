/*
 * Checks how ParseOptions settles the seed, reduced motion and content folder when the command
 * line and the environment both have a say. ScopedVariable puts the environment into a known state
 * for one case and restores it afterwards, while Parse turns a list of strings into the argc and
 * argv the program expects. A refused input shows as no options and status 2. The environment
 * belongs to the whole process, so these tests must not run at the same time on several threads.
 */
#include "main/QuintaraProgram.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using Corvane::Quintara::Runner::QuintaraProgram;
using Corvane::Quintara::Runner::RunOptions;

// Sets an environment variable (or unsets it, for none) for one test's time.
class ScopedVariable {
public:
    // Only the pointer to the name is kept, so the name must outlive the object; the tests pass
    // literals.
    ScopedVariable(const char* name, const std::optional<std::string>& value) : m_Name(name) {
        // The old value is copied before Apply runs, because setenv may invalidate the pointer
        // getenv returned. A variable that was not set leaves m_Before empty, and the destructor
        // then unsets it again.
        if (const char* before = std::getenv(name))
            m_Before = before;
        Apply(value);
    }
    ~ScopedVariable() { Apply(m_Before); }
    // A copy would restore the old value a second time, possibly over a newer one.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Apply(const std::optional<std::string>& value) const {
        // An empty string is still set, not unset; the cases below rely on the two being different
        // states.
        if (value)
            ::setenv(m_Name, value->c_str(), 1);
        else
            ::unsetenv(m_Name);
    }
    const char* m_Name;
    std::optional<std::string> m_Before;
};

std::optional<RunOptions> Parse(std::vector<std::string> arguments, int& status) {
    // ParseOptions expects the program's name first, as main gets it. It has to go in before the
    // pointers are taken, since inserting can move the strings.
    arguments.insert(arguments.begin(), "quintara");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    return QuintaraProgram::ParseOptions(static_cast<int>(argv.size()), argv.data(), status);
}

TEST(QuintaraProgram, TheSeedOptionBeatsTheEnvironmentWhichBeatsTheClock) {
    // An empty variable counts as unset. Seed 0 is a real seed, distinct from none, and the
    // unreadable variable beside it does no harm because the option wins. The last case is 2^64 -
    // 1, the largest value that fits.
    const struct {
        std::vector<std::string> arguments;
        std::optional<std::string> environment;
        std::optional<std::uint64_t> seed;
    } cases[] = {
        {{}, std::nullopt, std::nullopt},
        {{}, "", std::nullopt},
        {{}, "7", 7},
        {{"--seed", "5"}, "7", 5},
        {{"--seed", "0"}, "not a number", 0},
        {{"--seed", "18446744073709551615"}, std::nullopt, 18446744073709551615u},
    };
    for (const auto& [arguments, environment, seed] : cases) {
        // Lives for one pass of the loop, so the variable is restored before the next case sets
        // it.
        const ScopedVariable variable("QUINTARA_SEED", environment);
        int status = 0;
        const auto options = Parse(arguments, status);
        ASSERT_TRUE(options) << environment.value_or("(unset)");
        EXPECT_EQ(options->seed, seed) << environment.value_or("(unset)");
    }
}

TEST(QuintaraProgram, SeedsThatAreNotWholeNumbersStopTheRun) {
    // The fourth seed is 2^64, one more than fits. The minus sign and the leading blank matter
    // because strtoull would accept both, turning -1 into the largest seed.
    for (const std::string seed : {"-1", "1.5", "12x", "18446744073709551616", " 3"}) {
        for (const bool fromEnvironment : {false, true}) {
            const ScopedVariable variable("QUINTARA_SEED",
                                          fromEnvironment ? std::optional(seed) : std::nullopt);
            int status = 0;
            // The bad seed comes from one source at a time, so each way in is shown to refuse it
            // by itself.
            const auto arguments =
                fromEnvironment ? std::vector<std::string>{} : std::vector<std::string>{"--seed", seed};
            EXPECT_FALSE(Parse(arguments, status)) << seed;
            EXPECT_EQ(status, 2) << seed;
        }
    }
}

TEST(QuintaraProgram, ReducedMotionComesFromTheFlagOrTheEnvironment) {
    // Words are accepted in any mix of case, as TRUE and No show. With the flag given, even
    // "maybe" in the variable does not stop the run.
    const struct {
        std::vector<std::string> arguments;
        std::optional<std::string> environment;
        std::optional<bool> reduced; // none: the run stops with status 2
    } cases[] = {
        {{}, std::nullopt, false},
        {{}, "", false},
        {{}, "1", true},
        {{}, "TRUE", true},
        {{}, "yes", true},
        {{}, "on", true},
        {{}, "0", false},
        {{}, "off", false},
        {{}, "No", false},
        {{"--reduced-motion"}, std::nullopt, true},
        {{"--reduced-motion"}, "0", true},
        {{"--reduced-motion"}, "maybe", true},
        {{}, "maybe", std::nullopt},
        {{}, "2", std::nullopt},
    };
    for (const auto& [arguments, environment, reduced] : cases) {
        const ScopedVariable variable("QUINTARA_REDUCED_MOTION", environment);
        int status = 0;
        const auto options = Parse(arguments, status);
        const std::string what =
            environment.value_or("(unset)") + (arguments.empty() ? "" : " with the flag");
        // No expected value means a refusal. The pass ends here, before the options that don't
        // exist are read.
        if (!reduced) {
            EXPECT_FALSE(options) << what;
            EXPECT_EQ(status, 2) << what;
            continue;
        }
        ASSERT_TRUE(options) << what;
        EXPECT_EQ(options->reducedMotion, *reduced) << what;
    }
}

TEST(QuintaraProgram, TheContentOptionBeatsTheEnvironmentWhichBeatsTheBuiltInFolder) {
    const auto option = std::filesystem::path(testing::TempDir()) / "content-option";
    const auto environment = std::filesystem::path(testing::TempDir()) / "content-environment";
    std::filesystem::create_directories(option);
    std::filesystem::create_directories(environment);
    int status = 0;
    {
        // The variable stays set for both calls, so the first shows the option winning over it and
        // the second shows it used on its own. The block ends its life before the next guard is
        // made.
        const ScopedVariable variable("QUINTARA_CONTENT_DIR", environment.string());
        const auto chosen = Parse({"--content", option.string()}, status);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->contentDirectory, option);
        const auto fromEnvironment = Parse({}, status);
        ASSERT_TRUE(fromEnvironment);
        EXPECT_EQ(fromEnvironment->contentDirectory, environment);
    }
    // Unset on purpose, so that a value in the shell running the tests can't stand in for the
    // built-in folder.
    const ScopedVariable variable("QUINTARA_CONTENT_DIR", std::nullopt);
    const auto builtIn = Parse({}, status);
    ASSERT_TRUE(builtIn);
    // The built-in path can differ between builds, so it is recognised by a file it must contain.
    EXPECT_TRUE(std::filesystem::is_regular_file(builtIn->contentDirectory / "texts.json"))
        << builtIn->contentDirectory;
}

// A folder named by the environment is checked as the option's is: a run on a folder that is not
// there would fail later, on its first file.
TEST(QuintaraProgram, AContentFolderFromTheEnvironmentMustExist) {
    // This path exists but is no folder, so a check for mere existence would wrongly accept it.
    const auto file = std::filesystem::path(testing::TempDir()) / "content-file";
    std::ofstream(file) << "not a folder";
    for (const std::string& folder : {std::string("/nonexistent/content"), file.string()}) {
        const ScopedVariable variable("QUINTARA_CONTENT_DIR", folder);
        int status = 0;
        EXPECT_FALSE(Parse({}, status)) << folder;
        EXPECT_EQ(status, 2) << folder;
    }
}

} // namespace
