#include "main/WalkthroughExecutor.h"
#include "main/WalkthroughParser.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlHeadlessApp.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using Corvane::Quintara::Runner::WalkthroughExecutor;
using Corvane::Quintara::Runner::WalkthroughParser;

// A scripted run keeps only what `expect log` can still reach: nothing up to its previous match,
// and of the rest the latest ReachableLogLines lines. Many assessments in one run hold no more.
class ExpectLogReach : public Testing::TestWorld {
protected:
    bool Passes(WalkthroughExecutor& executor, const std::string& line) {
        const auto script = WalkthroughParser::Parse(line);
        EXPECT_FALSE(script.error) << line;
        return executor.Run(script.commands).passed;
    }

    Engine::SdlHeadlessApp app{world, {64, 64, 60}};
};

TEST_F(ExpectLogReach, LinesPassedByAMatchAndLinesBeyondTheReachAreForgotten) {
    WalkthroughExecutor executor(world, app, log, testing::TempDir());
    for (const char* line : {"first", "second", "third"})
        Engine::Log::Info(line);
    EXPECT_TRUE(Passes(executor, R"(expect log "second")"));
    EXPECT_EQ(log.Lines().size(), 1u) << "only what follows the match is kept";
    EXPECT_FALSE(Passes(executor, R"(expect log "first")")) << "before the previous match";
    EXPECT_TRUE(Passes(executor, R"(expect log "third")"));

    Engine::Log::Info("early");
    for (std::size_t i = 0; i < WalkthroughExecutor::ReachableLogLines; ++i)
        Engine::Log::Info("filler");
    Engine::Log::Info("late");
    EXPECT_EQ(log.Lines().size(), WalkthroughExecutor::ReachableLogLines);
    EXPECT_FALSE(Passes(executor, R"(expect log "early")")) << "beyond the reach";
    EXPECT_TRUE(Passes(executor, R"(expect log "late")"));
}

} // namespace
