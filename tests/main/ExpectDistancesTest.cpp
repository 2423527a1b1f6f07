/*
 * Exercises the walkthrough command that compares a polygon's distances with a quoted list, first
 * through the parser alone and then through the executor on a small scene. The fixture builds the
 * scene and steps one frame; Found then runs a single line and reduces the outcome to a short
 * string for the tests to compare.
 */
#include "main/WalkthroughExecutor.h"
#include "main/WalkthroughParser.h"
#include "platform/scene/RectTransform.h"
#include "platform/sdl/SdlHeadlessApp.h"
#include "platform/ui/drawing/Canvas.h"
#include "platform/ui/drawing/UiSystem.h"
#include "support/TestWorld.h"
#include "ui/UIPolygon.h"

#include <gtest/gtest.h>

namespace {

using Corvane::Quintara::Runner::WalkthroughCommand;
using Corvane::Quintara::Runner::WalkthroughExecutor;
using Corvane::Quintara::Runner::WalkthroughParser;

TEST(ExpectDistancesParsing, TakesAPathAndTheValuesInQuotes) {
    const auto script = WalkthroughParser::Parse("expect distances Canvas/**/Chart/Fill \"0.7 0 0.5\"");
    ASSERT_FALSE(script.error) << script.error->message;
    ASSERT_EQ(script.commands.size(), 1u);
    EXPECT_EQ(script.commands[0].kind, WalkthroughCommand::Kind::ExpectDistances);
    EXPECT_EQ(script.commands[0].path, "Canvas/**/Chart/Fill");
    EXPECT_EQ(script.commands[0].text, "0.7 0 0.5");
    // In order: no values, values without quotes, quotes around blanks only, and values without a
    // path.
    for (const char* malformed : {"expect distances Canvas/Fill", "expect distances Canvas/Fill 0.7",
                                  "expect distances Canvas/Fill \"  \"", "expect distances \"0.7\""})
        EXPECT_TRUE(WalkthroughParser::Parse(malformed).error) << malformed;
}

// Canvas/Fill: a polygon whose distances are 0.7, 0, 0.5, 0.2, 0.9 and 0.7; Canvas/Plain: none.
class ExpectDistances : public Testing::TestWorld {
protected:
    ExpectDistances() {
        Engine::UiSystem& ui = Engine::UiSystem::Install(world);
        app.SetDrawSource([&ui](std::vector<Engine::DrawCommand>& out) { ui.CollectDrawCommands(out); });
        Engine::GameObject& canvas = scene().CreateUiObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        scene().CreateUiObject("Plain", &canvas.GetTransform());
        auto& polygon =
            scene().CreateUiObject("Fill", &canvas.GetTransform()).AddComponent<Corvane::UI::UIPolygon>();
        // Six distances go with a count of 5, the last repeating the first (0.7), so a list of
        // five and a list of six can both match.
        polygon.DrawPolygon(
            5, std::make_shared<std::vector<float>>(std::vector<float>{0.7f, 0.0f, 0.5f, 0.2f, 0.9f, 0.7f}));
        app.StepFrame();
    }

    // Gives an empty string when the line passes, otherwise the end of the report.
    std::string Found(const std::string& line) {
        const auto script = WalkthroughParser::Parse(line);
        EXPECT_FALSE(script.error) << line;
        WalkthroughExecutor executor(world, app, log, testing::TempDir());
        const auto outcome = executor.Run(script.commands);
        // The finding follows the last ": " of the report, and the 2 skips that separator. This
        // holds as long as the finding itself contains no ": ".
        return outcome.passed ? std::string{} : outcome.report.substr(outcome.report.rfind(": ") + 2);
    }

    // A member of the derived class, so it is built after the base's world and destroyed before
    // it.
    Engine::SdlHeadlessApp app{world, {200, 200, 60}};
};

TEST_F(ExpectDistances, ComparesTheFirstEntriesInTheSharedFloatForm) {
    EXPECT_EQ(Found(R"(expect distances Canvas/Fill "0.7 0 0.5 0.2 0.9")"), "");
    EXPECT_EQ(Found(R"(expect distances Canvas/**/Fill "0.7 0")"), "") << "the first entries only";
    EXPECT_EQ(Found(R"(expect distances Canvas/Fill "0.7 0 0.5 0.2 0.9 0.7")"), "");
}

// The comparison is on text, so "0.70" does not match 0.7. The report shows as many entries as
// were asked for: two values show two, while seven show the six that exist.
TEST_F(ExpectDistances, FailuresShowWhatThePolygonHolds) {
    EXPECT_EQ(Found(R"(expect distances Canvas/Fill "0.9 0.2 0.5 0 0.7")"), R"(found "0.7 0 0.5 0.2 0.9")");
    EXPECT_EQ(Found(R"(expect distances Canvas/Fill "0.70 0")"), R"(found "0.7 0")")
        << "written as the form writes it";
    EXPECT_EQ(Found(R"(expect distances Canvas/Fill "0.7 0 0.5 0.2 0.9 0.7 1")"),
              R"(found "0.7 0 0.5 0.2 0.9 0.7")")
        << "more values than entries";
    EXPECT_EQ(Found(R"(expect distances Canvas/Plain "1")"), "found no UIPolygon on Canvas/Plain");
    EXPECT_EQ(Found(R"(expect distances Canvas/Missing "1")"), "no object at Canvas/Missing");
}

} // namespace
