/*
 * Drives a pin through simulated drags and checks where it lands, what rating its stressor
 * receives and what is logged. A drop on a tagged target turns the pointer's height within that
 * target into a fraction from 0 to 1, while a miss sends the pin back to its home. The first
 * fixture runs a frame with the pin in place, so home is known before each drag. The second leaves
 * the pin to each test, because its tests depend on what happens before and at start.
 */
#include "app/DraggableUIObject.h"

#include "app/AdjustAlphaThreshold.h"
#include "app/screen/stress/StressStressor.h"
#include "platform/ui/drawing/Sprite.h"
#include "support/PinScene.h"

#include <gmock/gmock.h>

namespace {

using Corvane::Quintara::DraggableUIObject;
using Corvane::Quintara::Screen::Stress::StressStressor;
using Engine::Vector2;
using testing::ElementsAre;
using testing::IsEmpty;

// The pin member is built before the constructor body runs, so the stressor is already set when
// the single frame runs the pin's start.
class Drops : public Testing::PinScene {
protected:
    Drops() {
        pin.SetStressor(MakeStressor("sono"));
        Frames(1);
    }

    DraggableUIObject& Draggable() { return *pin.Draggable(); }

    StressStressor& pin = MakePin<StressStressor>("Pin", {1000, 1500});
};

// Despite its name, percent is a fraction. For 149.38 on 100..500 the height is 49.38 / 400 =
// 0.12345, or 123.45 thousandths, which rounds to 123 and gives 0.123 and "12.3%".
struct ScoreCase {
    float pointerY;
    float bottom;
    float top;
    float percent;
    const char* logLine;
};

// On a 100..500 target unless the case says otherwise; 101 gives exactly 2.5 thousandths, which
// goes down to the even 2; 103.5 on 100..1100 gives exactly 3.5, which goes up to the even 4.
const ScoreCase ScoreCases[] = {
    {100.0f, 100, 500, 0.0f, "sono 0%"},     {500.0f, 100, 500, 1.0f, "sono 100%"},
    {300.0f, 100, 500, 0.5f, "sono 50%"},    {149.38f, 100, 500, 0.123f, "sono 12.3%"},
    {101.0f, 100, 500, 0.002f, "sono 0.2%"}, {103.5f, 100, 1100, 0.004f, "sono 0.4%"},
    {200.0f, 100, 500, 0.25f, "sono 25%"},   {460.0f, 100, 500, 0.9f, "sono 90%"},
};

TEST_F(Drops, ADropOnTheTargetScoresItsHeightInWholeThousandths) {
    for (const ScoreCase& c : ScoreCases) {
        EXPECT_EQ(DraggableUIObject::DropPercent(c.pointerY, c.bottom, c.top), c.percent) << c.pointerY;

        // The last number is a height, not a top edge, hence the subtraction. The drops at 100 and
        // 500 lie exactly on the edges and must still hit.
        Engine::GameObject& target = Target({300, c.bottom, 400, c.top - c.bottom});
        Frames(1);
        // Leaves only the coming drop's line for the ElementsAre check.
        log.Clear();
        Drag(pin, {500, c.pointerY});
        EXPECT_EQ(pin.Stressor()->Influent(), c.percent) << c.pointerY;
        EXPECT_THAT(LogLines(), ElementsAre(c.logLine));
        EXPECT_TRUE(pin.IsPinPlaced());
        EXPECT_EQ(PinPoint(pin), (Vector2{500, c.pointerY})) << "the pin stays where it was dropped";
        // Takes this target out of play, so the next case is measured against its own bounds
        // alone.
        target.SetActive(false);
    }
}

// Plain floor(v + 0.5) would turn 2.5 into 3, so ties are tested next to both even and odd
// neighbours and on both sides of zero. Values just off a tie, such as 2.4999 and 2.5001, must go
// to the nearest.
TEST(DropRounding, AnExactHalfGoesToTheEvenNeighbourAndTheRestToTheNearest) {
    const std::pair<float, float> cases[] = {
        {2.5f, 2.0f},
        {3.5f, 4.0f},
        {-2.5f, -2.0f},
        {-3.5f, -4.0f},
        {0.5f, 0.0f},
        {1.5f, 2.0f},
        {2.4999f, 2.0f},
        {2.5001f, 3.0f},
        {-2.6f, -3.0f},
        {-2.4f, -2.0f},
        {123.45f, 123.0f},
        {0.0f, 0.0f},
        // floor(v + 0.5) with a single-precision addition: 0.49999997 + 0.5 is 1 in floats.
        {0.49999997f, 1.0f},
    };
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(DraggableUIObject::RoundHalfToEven(value), rounded) << value;
}

TEST_F(Drops, DuringADragThePinsPivotSitsUnderThePointerFromTheFirstStep) {
    Target();
    const Vector2 from = CentreOf(pin);
    Send(Type::Down, from);
    // The first move is just 30 pixels, and the pivot must already match the pointer exactly, with
    // z at 0.
    for (const Vector2 to : {from + Vector2{0, -30}, Vector2{600, 900}, Vector2{410.5f, 250.25f}}) {
        Send(Type::Move, to);
        EXPECT_EQ(pin.GetTransform().Position(), (Engine::Vector3{to.x, to.y, 0})) << to.x << ", " << to.y;
    }
    Send(Type::Up, {410.5f, 250.25f});
}

// The mouse and the event disagree on purpose: the pin has to end at (123, 456), not at (900,
// 900).
TEST_F(Drops, FollowingThePointerReadsTheCurrentPointerPositionNotTheEvent) {
    Engine::Input::Current().SetMousePosition({123, 456});
    Engine::PointerEventData elsewhere;
    elsewhere.position = {900, 900};
    Draggable().SetDraggedPosition(elsewhere);
    EXPECT_EQ(PinPoint(pin), (Vector2{123, 456}));
}

// Only x differs between the two drops. The score of 0.585 is (334 - 100) / 400, the height within
// a span of 100 to 500.
TEST_F(Drops, TwoDropsAtOneHeightScoreTheSame) {
    Target();
    Frames(1);
    Drag(pin, {260, 334});
    const float left = pin.Stressor()->Influent();
    Drag(pin, {740, 334});
    EXPECT_EQ(pin.Stressor()->Influent(), left);
    EXPECT_EQ(left, 0.585f);
}

// Elements created later lie in front. The untagged box covers the drop point but is passed over
// instead of blocking it, and the nearer target then wins with (300 - 250) / 200 = 0.25.
TEST_F(Drops, OnlyTheFrontMostTaggedElementIsScored) {
    Target({200, 100, 600, 400});          // scores 0.5 at y 300
    Target({250, 250, 500, 200});          // in front: scores 0.25 at y 300
    Box("untagged", {200, 100, 600, 800}); // further in front, not a target
    Frames(1);
    Drag(pin, {500, 300});
    EXPECT_EQ(pin.Stressor()->Influent(), 0.25f);
}

TEST_F(Drops, AMissSendsThePinHomeUnplacedAndKeepsTheEarlierRating) {
    Target();
    Frames(1);
    // Taken before the successful drop, so the miss must return the pin here and not to (500,
    // 200), where it was last placed.
    const Vector2 home = PinPoint(pin);
    Drag(pin, {500, 200});
    ASSERT_TRUE(pin.IsPinPlaced());
    log.Clear();
    Testing::Counter resets;
    // Subscribed after the first drop, so the count covers the miss alone.
    Draggable().OnReset.Subscribe<&Testing::Counter::Count>(resets);

    Drag(pin, {100, 1000});
    EXPECT_EQ(PinPoint(pin), home);
    EXPECT_FALSE(pin.IsPinPlaced());
    EXPECT_EQ(resets.count, 1);
    EXPECT_EQ(pin.Stressor()->Influent(), 0.25f) << "the earlier rating stays stored";
    EXPECT_THAT(LogLines(), IsEmpty());
}

TEST_F(Drops, WithAdjustAlphaThresholdATransparentCornerOfTheTargetIsAMiss) {
    Engine::GameObject& target = Target({200, 100, 400, 400});
    auto& image = *target.GetComponent<Engine::Image>();
    image.SetSprite(Engine::Sprite::Create(Testing::TriangleTexture(40)));
    target.AddComponent<AdjustAlphaThreshold>();
    // Gives AdjustAlphaThreshold its frame to put the threshold on the image. The drag must come
    // after it, or the transparent corner could still count as a hit.
    Frames(1);
    EXPECT_EQ(image.AlphaHitTestMinimumThreshold(), 0.4f);

    const Vector2 home = PinPoint(pin);
    Drag(pin, {220, 480}); // the top-left corner
    EXPECT_FALSE(pin.IsPinPlaced());
    EXPECT_EQ(PinPoint(pin), home);
    EXPECT_EQ(pin.Stressor()->Influent(), 0.0f);
    EXPECT_THAT(LogLines(), IsEmpty());

    // Same height as the miss but over the opaque part, giving (480 - 100) / 400 = 0.95.
    Drag(pin, {400, 480}); // just below the apex
    EXPECT_TRUE(pin.IsPinPlaced());
    EXPECT_EQ(pin.Stressor()->Influent(), 0.95f);
}

TEST_F(Drops, WithoutAnyTargetTheDropIsAMiss) {
    const Vector2 home = PinPoint(pin);
    Drag(pin, {500, 300});
    EXPECT_EQ(PinPoint(pin), home);
    EXPECT_FALSE(pin.IsPinPlaced());
}

// Creates no pin itself, so a test can act on one before its start has run.
class Home : public Testing::PinScene {};

TEST_F(Home, AResetBeforeStartTakesTheCurrentPositionAsHomeAndLeavesThePinThere) {
    auto& pin = MakePin<StressStressor>("Pin", {640, 700});
    DraggableUIObject& draggable = *pin.Draggable();
    ASSERT_FALSE(draggable.InitialPosition().has_value());
    const Engine::Vector3 before = pin.GetTransform().LocalPosition();
    draggable.Reset();
    ASSERT_TRUE(draggable.InitialPosition().has_value());
    EXPECT_EQ(pin.GetTransform().LocalPosition(), before);
    EXPECT_EQ(*draggable.InitialPosition(), (Vector2{before.x, before.y}));

    Frames(1); // start finds the same place
    EXPECT_EQ(*draggable.InitialPosition(), (Vector2{before.x, before.y}));
    // Home holds only x and y, so the reset brings the z of 5 back to 0.
    pin.GetTransform().SetPosition({10, 20, 5});
    draggable.Reset();
    EXPECT_EQ(pin.GetTransform().LocalPosition(), (Engine::Vector3{before.x, before.y, 0}));
}

TEST_F(Home, HomeIsTheLocalPositionAtStart) {
    auto& pin = MakePin<StressStressor>("Pin", {640, 700});
    Frames(1);
    // Home is compared with the local position because {640, 700} need not be the pin's position
    // relative to its parent.
    const Engine::Vector3 home = pin.GetTransform().LocalPosition();
    EXPECT_EQ(*pin.Draggable()->InitialPosition(), (Vector2{home.x, home.y}));
}

} // namespace
