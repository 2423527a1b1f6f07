/*
 * Steps a menu controller through small scenes frame by frame and checks which page is shown,
 * which index is current, what is logged and how many tasks still run. Probes on the pages write
 * to one shared trace, which tests clear before the action they measure. Flow builds ten animated
 * pages, and Navigation reuses it to run a table of walks in which only the last operation is
 * measured. A separate fixture uses pages without animators to check what a page sees while it
 * opens.
 */
#include "app/MenuController.h"

#include "app/Player.h"
#include "app/screen/intro/MenuScreenIntro.h"
#include "app/support/ScreenFixtures.h"
#include "support/TestWorld.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Corvane::Quintara::MenuController;
using Corvane::Quintara::Player;
using Corvane::Quintara::Screen::MenuScreen;
using Corvane::Quintara::Screen::MenuScreenIntro;
using Corvane::Quintara::Stressors::Stressor;

// An eighth is exact in binary, so frame times add up without rounding error and the tests can
// name the exact frame on which a change happens.
constexpr float Dt = 0.125f; // 8 frames a second
constexpr int ScreenCount = 10;

// Shared with the probes, which outlive the fixture's members: the world goes last and its
// objects become inactive as it goes.
using Trace = std::shared_ptr<std::vector<std::string>>;

// Notes each time its object becomes active or inactive.
class ActivityProbe : public Engine::Behaviour {
public:
    Trace trace;

protected:
    // Writes entries such as "+S3" and "-S3". The trace is dereferenced unchecked, so it has to be
    // assigned before the page first becomes active.
    void OnEnable() override { trace->push_back("+" + Name()); }
    void OnDisable() override { trace->push_back("-" + Name()); }
};

// A later page: notes its resets.
class CountingScreen : public MenuScreen {
public:
    Trace trace;
    // Replaces the base reset, so a call leaves a note and does nothing else. The intro page is of
    // another type and leaves no such note.
    void Reset() override { trace->push_back("reset " + Name()); }
};

// Ten pages as the content lays them out (S0 the intro), each with an "in"/"out" animator,
// loaded as one scene; the first frame runs the controller's start.
class Flow : public Testing::TestWorld {
protected:
    Flow() {
        // The selection is static and outlives a test, so it is put back to "no list" both here
        // and in the destructor.
        Player::SetStressorsSelected(std::nullopt);
        // Components get their trace and screen list only after AddComponent returns. Building the
        // scene as one unit lets that wiring finish before the pages come alive.
        scene().BeginBuilding();
        controller = &scene().CreateGameObject("Controller").AddComponent<MenuController>();
        std::vector<Engine::Handle<MenuScreen>> screens;
        for (int i = 0; i < ScreenCount; ++i) {
            Engine::GameObject& page = scene().CreateUiObject("S" + std::to_string(i));
            // The cast gives both branches of the conditional a common type; references to the two
            // page classes do not convert to each other.
            MenuScreen& screen = i == 0 ? static_cast<MenuScreen&>(page.AddComponent<MenuScreenIntro>())
                                        : page.AddComponent<CountingScreen>();
            if (auto* counting = dynamic_cast<CountingScreen*>(&screen))
                counting->trace = trace;
            animators.push_back(&Testing::AddScreenAnimator(page, 0.5f));
            page.AddComponent<ActivityProbe>().trace = trace;
            screens.emplace_back(&screen);
        }
        controller->SetScreens(std::move(screens));
        scene().EndBuilding();
        // Drops what loading the scene noted, so the trace holds only what the controller's start
        // does in the next frame.
        trace->clear();
        Frames(1, Dt);
    }
    // Runs before the members are destroyed, so the selection is dropped while the stressors in
    // entries still exist.
    ~Flow() override { Player::SetStressorsSelected(std::nullopt); }

    // Long enough for any close and open to finish.
    void Settle() { Frames(20, Dt); }

    // Reads each page's own active flag and returns the indices in ascending order, so two pages
    // left open would show up as two entries.
    std::vector<int> ActiveScreens() const {
        std::vector<int> active;
        for (int i = 0; i < ScreenCount; ++i)
            if (controller->Screens()[static_cast<std::size_t>(i)]->GetGameObject().ActiveSelf())
                active.push_back(i);
        return active;
    }
    // An animated change runs as one task owned by the controller, so this count tells whether
    // changes are still in progress and how many overlap.
    std::size_t ControllerTasks() { return world.Tasks().ActiveCount(controller); }

    // Letters follow the number of entries, so {0.5, 0.2} gives A at 50% and B at 20%, as the
    // expected log lines say. An empty vector only clears the selection, which is a different case
    // from never calling this.
    void Select(const std::vector<float>& myInfluences) {
        Player::ClearStressorsSelected();
        for (const float myInfluence : myInfluences) {
            const std::string keyword(1, static_cast<char>('A' + entries.size()));
            Stressor& entry = entries.emplace_back(keyword, keyword, Stressor::StressType::INTERNO);
            entry.SetMyInfluence(myInfluence);
            Player::SelectStressor(entry);
        }
    }

    MenuController* controller = nullptr;
    std::vector<Engine::Animator*> animators;
    Trace trace = std::make_shared<std::vector<std::string>>();
    // A deque does not move its elements when it grows at the end, so references to earlier
    // stressors stay valid as more are added.
    std::deque<Stressor> entries;
};

// The first page is switched off with the others and then on again, so S0 appears twice in the
// trace.
TEST_F(Flow, StartDeactivatesEveryScreenInOrderThenShowsTheFirstWithItsIn) {
    std::vector<std::string> expected;
    for (int i = 0; i < ScreenCount; ++i)
        expected.push_back("-S" + std::to_string(i));
    expected.push_back("+S0");
    EXPECT_EQ(*trace, expected);
    EXPECT_EQ(ActiveScreens(), std::vector<int>{0});
    EXPECT_EQ(controller->CurrentScreen(), 0);
    EXPECT_EQ(controller->CurrentResultScreen(), MenuController::ResultScreens{0});
    EXPECT_EQ(animators[0]->CurrentStateName(), "In");
}

TEST_F(Flow, AnimatedChangeClosesTheOldScreenBeforeOpeningTheTarget) {
    // Lets the opening of S0 finish first. Settle runs 20 frames, or 2.5 s, and a full close and
    // open takes 16 frames here.
    Settle();
    trace->clear();
    controller->NextScreen();
    EXPECT_EQ(controller->CurrentScreen(), 1) << "the index moves at the request";
    Frames(1, Dt);
    EXPECT_EQ(animators[0]->CurrentStateName(), "Out");
    // Brings the count to seven frames, 0.875 s after the request, which is one frame before the
    // switch.
    Frames(6, Dt);
    EXPECT_TRUE(trace->empty()) << "S0 is still closing";
    Frames(1, Dt); // 1 s after the request
    EXPECT_EQ(*trace, (std::vector<std::string>{"-S0", "+S1"}));
    EXPECT_EQ(animators[1]->CurrentStateName(), "In");
    // Opening takes eight frames as well, so the task must still be alive after seven and gone
    // after the next.
    Frames(7, Dt);
    EXPECT_EQ(ControllerTasks(), 1u) << "S1 still plays \"in\"";
    Frames(1, Dt);
    EXPECT_EQ(ControllerTasks(), 0u);
    EXPECT_EQ(ActiveScreens(), std::vector<int>{1});
}

// The second request counts from index 1, which the first one has already set, and so reaches 2
// although S1 is not shown yet. Both tasks run to their end, and S1 must not stay open behind S2.
TEST_F(Flow, SecondNextWhileTheFirstStillAnimatesTargetsTheIndexAfterAndRunsAlongside) {
    Settle();
    controller->NextScreen();
    Frames(2, Dt);
    controller->NextScreen();
    EXPECT_EQ(controller->CurrentScreen(), 2);
    EXPECT_EQ(ControllerTasks(), 2u);
    Settle();
    EXPECT_EQ(ActiveScreens(), std::vector<int>{2});
}

TEST_F(Flow, ImmediateChangeSwitchesAtOnceWithoutAnimation) {
    Settle();
    trace->clear();
    controller->ChangeScreen(3, false);
    // No frame has run since the request, so the whole switch has to happen inside the call.
    EXPECT_EQ(*trace, (std::vector<std::string>{"-S0", "+S3"}));
    EXPECT_EQ(controller->CurrentScreen(), 3);
    EXPECT_EQ(ControllerTasks(), 0u);
    EXPECT_FALSE(animators[0]->IsTriggerSet("out"));
    Settle();
    EXPECT_EQ(animators[3]->CurrentStateName(), "Hidden") << "no \"in\" was played";
}

TEST_F(Flow, IndexOutsideTheListIsLoggedAndChangesNothing) {
    Settle();
    // Tries the nearest invalid index on each side, 10 with animation and -1 without, so both
    // kinds of request are shown to be refused.
    controller->ChangeScreen(ScreenCount, true);
    controller->ChangeScreen(-1, false);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"MenuController has no screen 10",
                                                        "MenuController has no screen -1"}));
    EXPECT_EQ(log.Lines().front().level, Engine::LogLevel::Error);
    EXPECT_EQ(controller->CurrentScreen(), 0);
    EXPECT_EQ(ControllerTasks(), 0u);
    EXPECT_EQ(ActiveScreens(), std::vector<int>{0});
}

TEST_F(Flow, ResetAsksEveryScreenInOrderLogsOnceAndLeavesTheCurrentScreenShown) {
    controller->ChangeScreen(2, false);
    Settle();
    Select({0.3f, 0.8f});
    trace->clear();
    log.Clear();
    controller->Reset();
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"RESET!"});
    std::vector<std::string> expected;
    // Starts at 1 because the intro page writes no reset note. The exact match also proves that no
    // page was switched on or off, since that would add entries to the trace.
    for (int i = 1; i < ScreenCount; ++i)
        expected.push_back("reset S" + std::to_string(i));
    EXPECT_EQ(*trace, expected);
    EXPECT_TRUE(Player::SelectedStressors().empty());
    EXPECT_EQ(controller->CurrentScreen(), 2);
    EXPECT_EQ(ControllerTasks(), 0u);
    EXPECT_FALSE(animators[2]->IsTriggerSet("out"));
    EXPECT_EQ(ActiveScreens(), std::vector<int>{2});
}

using Operation = void (*)(MenuController&);
// Lambdas without captures convert to plain function pointers, which lets the walk tables below
// store controller calls as values.
const Operation Next = [](MenuController& c) {
    c.NextScreen();
};
const Operation Prev = [](MenuController& c) {
    c.PrevScreen();
};
const Operation Prev2 = [](MenuController& c) {
    c.Prev2Screens();
};
const Operation First = [](MenuController& c) {
    c.GoToFirstScreen();
};
const Operation Show = [](MenuController& c) {
    c.ShowResultScreen();
};
const Operation NextResult = [](MenuController& c) {
    c.NextResultScreen();
};
const Operation PrevResult = [](MenuController& c) {
    c.PrevResultScreen();
};

// NoList skips Select, so the selection stays unset, while Empty clears it through Select. The
// rows count 0.5 and 0.9 as above and 0.1 and 0.3 as below, so Mixed has one of each.
const std::optional<std::vector<float>> NoList;
const std::optional<std::vector<float>> Empty = std::vector<float>{};
const std::optional<std::vector<float>> Mixed = std::vector<float>{0.5f, 0.2f};
const std::optional<std::vector<float>> AllAbove = std::vector<float>{0.5f, 0.9f};
const std::optional<std::vector<float>> AllBelow = std::vector<float>{0.1f, 0.3f};

// Earlier operations only bring the controller to the state that the last one starts from; the
// expected values describe what holds after the last. At least one operation is required.
struct Walk {
    std::string name;
    std::optional<std::vector<float>> myInfluences;
    int start;
    std::vector<Operation> operations;
    int screen;                   // current and only shown screen afterwards
    int resultScreen;             // CurrentResultScreen afterwards
    std::vector<std::string> log; // what the last operation logged
    bool changes = true;          // whether the last operation started a change
};

class Navigation : public Flow, public ::testing::WithParamInterface<Walk> {};

TEST_P(Navigation, MovesToTheTargetEvaluatingOnlyTheQueriesItsRowNames) {
    const Walk& walk = GetParam();
    if (walk.myInfluences)
        Select(*walk.myInfluences);
    // Waits for the intro's opening to end, since its task would otherwise be included in the
    // count taken after the last operation.
    Settle();
    controller->ChangeScreen(walk.start, false);
    // Stops before the last operation. Each earlier one is given time to finish, so its task and
    // log lines do not mix with those being measured.
    for (std::size_t i = 0; i + 1 < walk.operations.size(); ++i) {
        walk.operations[i](*controller);
        Settle();
    }
    log.Clear();
    walk.operations.back()(*controller);
    EXPECT_EQ(log.Messages(), walk.log);
    EXPECT_EQ(controller->CurrentScreen(), walk.screen);
    EXPECT_EQ(static_cast<int>(controller->CurrentResultScreen()), walk.resultScreen);
    // Checked before settling, while an animated change is still running. This tells a move that
    // reopens the same page apart from one that does nothing, although the index is equal in both.
    EXPECT_EQ(ControllerTasks(), walk.changes ? 1u : 0u);
    Settle();
    EXPECT_EQ(ActiveScreens(), std::vector<int>{walk.screen});
}

// Moves past either end stop there: Prev2 from 1 goes to 0, not -1, and Next on 9 stays. A move
// that would end where it began starts no task, and the remembered result page stays 0 throughout.
INSTANTIATE_TEST_SUITE_P(
    PlainMoves, Navigation,
    ::testing::Values(Walk{"NextGoesForward", NoList, 0, {Next}, 1, 0, {}},
                      Walk{"NextOnTheLastScreenDoesNothing", NoList, 9, {Next}, 9, 0, {}, false},
                      Walk{"PrevGoesBack", NoList, 3, {Prev}, 2, 0, {}},
                      Walk{"PrevOnTheFirstScreenDoesNothing", NoList, 0, {Prev}, 0, 0, {}, false},
                      Walk{"Prev2FromTheStressPyramidReturnsToTheSelection", NoList, 4, {Prev2}, 2, 0, {}},
                      Walk{"Prev2FromScreenOneStopsAtTheFirst", NoList, 1, {Prev2}, 0, 0, {}},
                      Walk{"Prev2OnTheFirstScreenDoesNothing", NoList, 0, {Prev2}, 0, 0, {}, false},
                      Walk{"FirstFromAResultPage", NoList, 7, {First}, 0, 0, {}},
                      Walk{"FirstOnTheFirstScreenDoesNothing", NoList, 0, {First}, 0, 0, {}, false}),
    [](const ::testing::TestParamInfo<Walk>& param) { return param.param.name; });

// With Mixed, Show finds A at 50% and opens 6, then NextResult finds B at 20% and opens 7. Queries
// log the first match only, so AllBelow names A but not B, and log nothing when none matches. An
// empty log therefore proves that no query ran where one would have matched, as in going back from
// 7 with Mixed.
INSTANTIATE_TEST_SUITE_P(
    ResultMoves, Navigation,
    ::testing::Values(
        Walk{"ShowWithSomeMoreOpensMais", Mixed, 5, {Show}, 6, 6, {"MORE Stressor A - 50%"}},
        Walk{"ShowWithAllBelowOpensMenos", AllBelow, 5, {Show}, 7, 7, {}},
        Walk{"ShowWithAnEmptySelectionOpensMenos", Empty, 5, {Show}, 7, 7, {}},
        Walk{"ShowWithNoListOpensMenos", NoList, 5, {Show}, 7, 7, {}},
        Walk{"NextFromMaisWithSomeLessOpensMenos",
             Mixed,
             5,
             {Show, NextResult},
             7,
             7,
             {"LESS Stressor B - 20%"}},
        Walk{"NextFromMaisWithAllAboveSkipsToCirculos", AllAbove, 5, {Show, NextResult}, 8, 8, {}},
        Walk{"NextFromMenosOpensCirculosAskingNothing", AllBelow, 5, {Show, NextResult}, 8, 8, {}},
        Walk{"PrevFromMenosReturnsToMaisAskingNothing", Mixed, 5, {Show, NextResult, PrevResult}, 6, 6, {}},
        Walk{"PrevFromCirculosWithSomeLessOpensMenos",
             AllBelow,
             5,
             {Show, NextResult, PrevResult},
             7,
             7,
             {"LESS Stressor A - 10%"}},
        Walk{"PrevFromCirculosWithAllAboveReturnsToMais",
             AllAbove,
             5,
             {Show, NextResult, PrevResult},
             6,
             6,
             {}},
        // Outside the pages that offer them the result moves go to the remembered result index.
        Walk{"NextResultBeforeAnyResultMoveGoesToIndexZero", Mixed, 3, {NextResult}, 0, 0, {}},
        Walk{"PrevResultOnMaisReopensMais", AllAbove, 5, {Show, PrevResult}, 6, 6, {}}),
    [](const ::testing::TestParamInfo<Walk>& param) { return param.param.name; });

} // namespace

namespace {

// Notes the controller's current screen at the moment this page becomes active.
class IndexProbe : public MenuScreen {
public:
    MenuController* controller = nullptr;
    std::vector<int> seen;

protected:
    // The controller is still null while the scene loads, so activations from that time are not
    // recorded.
    void OnEnable() override {
        if (controller)
            seen.push_back(controller->CurrentScreen());
    }
};

// Pages without an animator open within the request itself; they must already find themselves
// current, for a request made then (a page that moves on at once) starts from there.
class FlowWithoutAnimators : public Testing::TestWorld {};

TEST_F(FlowWithoutAnimators, TheIndexMovesBeforeTheNewPageOpens) {
    scene().BeginBuilding();
    auto& controller = scene().CreateGameObject("Controller").AddComponent<MenuController>();
    std::vector<Engine::Handle<MenuScreen>> screens;
    std::vector<IndexProbe*> probes;
    for (int i = 0; i < 3; ++i) {
        IndexProbe& probe = scene().CreateUiObject("P" + std::to_string(i)).AddComponent<IndexProbe>();
        probes.push_back(&probe);
        screens.emplace_back(&probe);
    }
    controller.SetScreens(screens);
    scene().EndBuilding();
    // Assigned after loading, so the probes record only activations that the controller causes.
    for (IndexProbe* probe : probes)
        probe->controller = &controller;
    // The controller's start has to switch the later pages off first; a page that was already
    // active would not be notified when opened.
    Frames(1);

    // P1 must open within this call, because no frame runs before the next request. If the index
    // moved after the opening, P1 would record 0 instead of 1.
    controller.NextScreen();
    controller.ChangeScreen(2, false);

    EXPECT_EQ(probes[1]->seen, std::vector<int>{1});
    EXPECT_EQ(probes[2]->seen, std::vector<int>{2});
}

} // namespace
