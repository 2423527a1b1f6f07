#include "app/screen/MenuScreenPentagon.h"

#include "app/MenuController.h"
#include "app/Player.h"
#include "platform/ui/widgets/Text.h"
#include "support/TestWorld.h"

#include <cmath>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace {

using Corvane::Quintara::MenuController;
using Corvane::Quintara::Player;
using Corvane::Quintara::Screen::MenuScreen;
using Corvane::Quintara::Screen::MenuScreenPentagon;
using Corvane::Quintara::Stressors::Stressor;
using Engine::AnimationCurve;
using Engine::Vector3;

constexpr float Dt = 0.125f; // 8 frames a second, exact in binary

// The assembly as screen 1 of three (a page before it, the stress pyramid after it), five items in
// a column and five corners, each labelled by a child text. The page is entered at once (no
// animation) after the controller's start; item i flies to corner i.
class Assembly : public Testing::TestWorld {
protected:
    Assembly() {
        Player::SetStressorsSelected(std::nullopt);
        for (const char* keyword : {"sono", "trânsito", "dívidas", "chefe", "celular"})
            catalogue.emplace_back(keyword, keyword, Stressor::StressType::EXTERNO);
        controller = &scene().CreateGameObject("MenuController").AddComponent<MenuController>();
        pageObject.SetActive(false);
        page = &pageObject.AddComponent<MenuScreenPentagon>();
        Engine::GameObject& items = Rect("Items", pageObject, {-200, -300});
        Engine::GameObject& corners = Rect("Corners", pageObject, {0, 200});
        std::vector<Engine::Handle<Engine::RectTransform>> itemRects, cornerRects;
        for (int i = 0; i < 5; ++i) {
            itemRects.emplace_back(Labelled(Rect("Item" + std::to_string(i), items, {0, -100.0f * i})));
            const float angle = 1.5707964f - 1.2566371f * i;
            cornerRects.emplace_back(Labelled(
                Rect("Corner" + std::to_string(i), corners, {300 * std::cos(angle), 300 * std::sin(angle)})));
        }
        page->SetStressorsList(itemRects);
        page->SetStressorsPentagon(cornerRects);
        page->SetTweenDuration(0.5f);
        page->SetTweenCurve(AnimationCurve::Linear(0, 0, 1, 1));
        page->SetDelayBetweenTweens(0.25f);
        page->SetTimeToChangeScreen(1.0f);
        page->SetMenuController(controller);
        controller->SetScreens({&Screen("Selection"), page, &Screen("Stress")});
        Frames(1, Dt); // the controller's start shows screen 0
    }
    ~Assembly() override { Player::SetStressorsSelected(std::nullopt); }

    void ChooseAll() {
        for (Stressor& stressor : catalogue)
            Player::SelectStressor(stressor);
    }
    void Enter() { controller->ChangeScreen(1, false); }
    void Leave() { controller->ChangeScreen(0, false); }
    void Step(int frames = 1) { Frames(frames, Dt); }
    // Frames stepped until the controller was asked to move on (at most `limit`).
    int FramesUntilMovedOn(int limit = 200) {
        int frames = 0;
        while (controller->CurrentScreen() == 1 && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }

    Engine::RectTransform& Item(int i) const {
        return *page->StressorsList().at(static_cast<std::size_t>(i));
    }
    Engine::RectTransform& Corner(int i) const {
        return *page->StressorsPentagon().at(static_cast<std::size_t>(i));
    }
    static std::string LabelOf(const Engine::RectTransform& rect) {
        return rect.GetGameObject().GetComponentInChildren<Engine::Text>(true)->GetText();
    }
    static bool Shown(const Engine::RectTransform& rect) { return rect.GetGameObject().ActiveSelf(); }
    static void ExpectAt(const Engine::RectTransform& rect, Vector3 expected, const std::string& what) {
        EXPECT_NEAR(rect.Position().x, expected.x, 1e-3f) << what;
        EXPECT_NEAR(rect.Position().y, expected.y, 1e-3f) << what;
    }
    // Every item at its authored place and shown, every corner hidden, labelled with `keywords`.
    void ExpectFreshStart(const std::vector<std::string>& keywords) {
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(Item(i).LocalPosition(), authored[static_cast<std::size_t>(i)]) << i;
            EXPECT_TRUE(Shown(Item(i))) << i;
            EXPECT_FALSE(Shown(Corner(i))) << i;
            EXPECT_EQ(LabelOf(Item(i)), keywords[static_cast<std::size_t>(i)]) << i;
            EXPECT_EQ(LabelOf(Corner(i)), keywords[static_cast<std::size_t>(i)]) << i;
        }
    }

    std::deque<Stressor> catalogue;
    MenuController* controller = nullptr;
    Engine::GameObject& pageObject = scene().CreateUiObject("Pentagon");
    MenuScreenPentagon* page = nullptr;
    std::vector<Vector3> authored;
    const std::vector<std::string> inCapitals{"SONO", "TRÂNSITO", "DÍVIDAS", "CHEFE", "CELULAR"};

private:
    Engine::GameObject& Rect(const std::string& name, Engine::GameObject& parent, Engine::Vector2 offset) {
        Engine::GameObject& object = scene().CreateUiObject(name, &parent.GetTransform());
        object.GetRectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {260, 80}, offset);
        return object;
    }
    Engine::RectTransform* Labelled(Engine::GameObject& object) {
        scene().CreateUiObject("Label", &object.GetTransform()).AddComponent<Engine::Text>();
        if (object.Name().starts_with("Item"))
            authored.push_back(object.GetRectTransform()->LocalPosition());
        return object.GetRectTransform();
    }
    MenuScreen& Screen(const std::string& name) {
        return scene().CreateUiObject(name).AddComponent<MenuScreen>();
    }
};

// Frames after entering, at 1/8 s each: the first flight starts after 1 s (frame 8) and moves in
// frames 8 to 11 (0.5 s); the item lands in frame 12, when the test finds the flight's time used
// up; the pause of 0.25 s starts the next flight in frame 14. The last lands in frame 36; after its
// pause (frame 38) and one more second the page asks to move on, in frame 46.
TEST_F(Assembly, FliesTheItemsOneAtATimeAndMovesOnByItself) {
    ChooseAll();
    Enter();
    ExpectFreshStart(inCapitals);
    ASSERT_TRUE(page->StressorsListPosition().has_value());
    EXPECT_EQ(*page->StressorsListPosition(), authored);
    const Vector3 start1 = Item(1).Position();

    const int landings[] = {12, 18, 24, 30, 36};
    int frame = 0;
    for (int i = 0; i < 5; ++i) {
        Step(landings[i] - 1 - frame);
        frame = landings[i] - 1;
        EXPECT_TRUE(Shown(Item(i))) << "item " << i << " still flies in frame " << frame;
        EXPECT_FALSE(Shown(Corner(i))) << i;
        if (i == 0)
            ExpectAt(Item(1), start1, "the next item waits at its place");
        Step();
        ++frame;
        EXPECT_FALSE(Shown(Item(i))) << "item " << i << " lands in frame " << frame;
        EXPECT_TRUE(Shown(Corner(i))) << i;
        ExpectAt(Item(i), Corner(i).Position(), "hidden where its corner is");
    }
    EXPECT_EQ(FramesUntilMovedOn(), 46 - frame);
    EXPECT_EQ(controller->CurrentScreen(), 2);
    Step(100);
    EXPECT_EQ(controller->CurrentScreen(), 2) << "one request only";
}

struct FlightCase {
    const char* name;
    float duration;
    AnimationCurve curve;
    std::vector<float> weights; // of the way flown after each moving frame
};

class Flight : public Assembly, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(Flight, PlacesTheItemByTheClampedCurveAtEachStepThenLandsIt) {
    const FlightCase& c = GetParam();
    page->SetTweenDuration(c.duration);
    page->SetTweenCurve(c.curve);
    ChooseAll();
    Enter();
    const Vector3 from = Item(0).Position();
    const Vector3 to = Corner(0).Position();
    Step(7);
    ExpectAt(Item(0), from, "still before the first second ends");
    for (std::size_t step = 0; step < c.weights.size(); ++step) {
        Step();
        EXPECT_TRUE(Shown(Item(0))) << "step " << step;
        ExpectAt(Item(0), from + (to - from) * c.weights[step], "step " + std::to_string(step));
    }
    Step();
    EXPECT_FALSE(Shown(Item(0)));
    EXPECT_TRUE(Shown(Corner(0)));
    ExpectAt(Item(0), from + (to - from) * c.weights.back(), "hidden where its last step left it");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Flight,
    ::testing::Values(
        FlightCase{"Linear", 0.5f, AnimationCurve::Linear(0, 0, 1, 1), {0.25f, 0.5f, 0.75f, 1.0f}},
        FlightCase{
            "EaseInOut", 0.5f, AnimationCurve::EaseInOut(0, 0, 1, 1), {0.15625f, 0.5f, 0.84375f, 1.0f}},
        // A curve that stays at 0 leaves the item at its place until it is hidden.
        FlightCase{"StaysAtZero", 0.5f, AnimationCurve::Constant(0, 1, 0), {0, 0, 0, 0}},
        FlightCase{"OvershootIsClamped", 0.5f, AnimationCurve::Linear(0, 0, 1, 2), {0.5f, 1, 1, 1}},
        FlightCase{"BelowZeroIsClamped", 0.5f, AnimationCurve::Linear(0, 0, 1, -1), {0, 0, 0, 0}},
        // 0.3 s is not a whole number of frames: the third step runs with 0.375 s elapsed and reads
        // the curve at 1.25, past its end, where the clamp stops the item on its corner.
        FlightCase{"LastStepPastTheEnd",
                   0.3f,
                   AnimationCurve::Linear(0, 0, 2, 2),
                   {0.125f / 0.3f, 0.25f / 0.3f, 1.0f}}),
    [](const auto& param) { return std::string(param.param.name); });

struct NoFlightCase {
    const char* name;
    float duration;
};

class NoFlight : public Assembly, public ::testing::WithParamInterface<NoFlightCase> {};

// Only the waits remain: after the first second, one landing per pause.
TEST_P(NoFlight, LandsEveryItemAtOnceAndKeepsOnlyTheWaits) {
    page->SetTweenDuration(GetParam().duration);
    ChooseAll();
    Enter();
    const Vector3 start0 = Item(0).Position();
    Step(7);
    EXPECT_TRUE(Shown(Item(0)));
    int frame = 7;
    for (int i = 0; i < 5; ++i) {
        const int landing = 8 + 2 * i;
        Step(landing - frame);
        frame = landing;
        EXPECT_FALSE(Shown(Item(i))) << i;
        EXPECT_TRUE(Shown(Corner(i))) << i;
        if (i + 1 < 5) {
            EXPECT_TRUE(Shown(Item(i + 1))) << i + 1;
        }
    }
    ExpectAt(Item(0), start0, "no item moves");
    EXPECT_EQ(FramesUntilMovedOn(), 26 - frame);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoFlight,
                         ::testing::Values(NoFlightCase{"Zero", 0.0f}, NoFlightCase{"Negative", -1.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

struct LeavingCase {
    const char* name;
    int framesBeforeLeaving;
};

class LeavingTheAssembly : public Assembly, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(LeavingTheAssembly, StopsTheFillForGoodAndTheNextVisitStartsOver) {
    ChooseAll();
    Enter();
    Step(GetParam().framesBeforeLeaving);
    Leave();
    std::vector<Vector3> left;
    std::vector<bool> shown;
    for (int i = 0; i < 5; ++i) {
        left.push_back(Item(i).Position());
        shown.push_back(Shown(Item(i)));
    }
    Step(200);
    EXPECT_EQ(controller->CurrentScreen(), 0) << "no move on is requested";
    for (int i = 0; i < 5; ++i) {
        ExpectAt(Item(i), left[static_cast<std::size_t>(i)], "no item moves once the page is left");
        EXPECT_EQ(Shown(Item(i)), shown[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_TRUE(log.Lines().empty());

    Enter();
    ExpectFreshStart(inCapitals);
    EXPECT_EQ(FramesUntilMovedOn(), 46);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeavingTheAssembly,
                         ::testing::Values(LeavingCase{"InTheFirstSecond", 5}, LeavingCase{"MidFlight", 21},
                                           LeavingCase{"InThePauseBeforeMovingOn", 40}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Assembly, EnteringAgainPutsEveryItemBackWithTheCurrentKeywordsAndRunsTheWholeFill) {
    ChooseAll();
    Enter();
    FramesUntilMovedOn();
    ASSERT_EQ(controller->CurrentScreen(), 2);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(Shown(Item(i)));
        EXPECT_TRUE(Shown(Corner(i)));
    }
    // Back on the selection page the order changes: "sono" is removed and chosen again.
    controller->ChangeScreen(0, false);
    Player::UnselectStressor(catalogue[0]);
    Player::SelectStressor(catalogue[0]);
    Enter();
    ExpectFreshStart({"TRÂNSITO", "DÍVIDAS", "CHEFE", "CELULAR", "SONO"});
    EXPECT_EQ(FramesUntilMovedOn(), 46);
    EXPECT_EQ(LabelOf(Corner(0)), "TRÂNSITO") << "corner i shows the i-th chosen stressor";
}

TEST_F(Assembly, ReadsBothEndsOfEachFlightWhenItBegins) {
    ChooseAll();
    Enter();
    Step(9); // item 0 flies
    const Vector3 moved{-320.0f, 40.0f, 0.0f};
    Corner(1).SetPosition(moved);
    Step(5); // frame 14: item 1 sets off for the corner's new place
    Step(4);
    ExpectAt(Item(1), moved, "item 1 lands on its corner's place as it was when it set off");
}

TEST_F(Assembly, AStoredPlaceIsLocal) {
    ChooseAll();
    Enter();
    FramesUntilMovedOn();
    controller->ChangeScreen(0, false);
    Engine::Transform& items = *Item(0).Parent();
    items.SetLocalPosition(items.LocalPosition() + Vector3{50.0f, 0.0f, 0.0f});
    const Vector3 before = Item(0).Position();
    Enter();
    EXPECT_EQ(Item(0).LocalPosition(), authored[0]);
    EXPECT_NE(Item(0).Position().x, before.x);
}

TEST_F(Assembly, WithoutAChoiceTheItemsShowNothingAndTheFillStillRuns) {
    Enter();
    ExpectFreshStart(std::vector<std::string>(5));
    EXPECT_EQ(FramesUntilMovedOn(), 46);
}

} // namespace
