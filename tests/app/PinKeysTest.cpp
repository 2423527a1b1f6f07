/*
 * Drives pins from the keyboard and checks that they end up rated, logged and placed as a mouse
 * drag would leave them. Key events enter through the engine's input one frame at a time and act
 * on the pin that holds focus; the results are read back from its position, its accessible
 * description, its stressor and the log. Both pins share one world, one drop target and one log,
 * so lines written by earlier steps have to be cleared before new ones are counted.
 */
#include "app/DraggableUIObject.h"
#include "app/screen/reduce/ReduceStressor.h"
#include "app/screen/stress/StressStressor.h"
#include "platform/core/Rect.h"
#include "support/PinScene.h"

#include <gmock/gmock.h>

namespace {

using Corvane::Quintara::StressorWithPin;
using Corvane::Quintara::Screen::Reduce::ReduceStressor;
using Corvane::Quintara::Screen::Stress::StressStressor;
using Engine::Key;
using Engine::KeyEvent;
using Engine::Vector2;
using testing::ElementsAre;
using testing::IsEmpty;

// Two pins bound to stressors of the same keyword over the default target (x 200..800,
// y 100..500): the first is placed by keys, the second dragged to where the first landed.
class PinKeys : public Testing::PinScene {
protected:
    // Both pins are built by their member initialisers before this body runs. The order of the two
    // MakeStressor calls matters: tests rebind byKeys to stressors[0] and byDrag to stressors[1].
    PinKeys() {
        Target();
        byKeys.SetStressor(MakeStressor("sono"));
        byDrag.SetStressor(MakeStressor("sono"));
        Frames(1);
    }

    // Gives every key a frame of its own, so a sequence such as Up, Up, Return is handled as three
    // separate presses in order.
    void Press(const std::vector<KeyEvent>& keys) {
        for (const KeyEvent& key : keys) {
            Engine::Input::Current().PushKey(key);
            Frames(1);
        }
    }
    void Focus(StressorWithPin& pin) { eventSystem->Focus().Focus(&pin.GetGameObject()); }
    std::string Described(const StressorWithPin& pin) {
        Engine::AccessibleNode node;
        pin.Describe(node);
        return node.Description();
    }

    StressStressor& byKeys = MakePin<StressStressor>("ByKeys", {1000, 1500});
    // Both pins start outside the target, whose y range ends at 500, so a pin found on it was
    // moved there by the test.
    StressStressor& byDrag = MakePin<StressStressor>("ByDrag", {1000, 1700});
};

TEST_F(PinKeys, APinPlacedByKeysRatesLogsAndStandsExactlyAsADragToTheSamePoint) {
    struct Case {
        std::vector<KeyEvent> keys;
        const char* logLine;
    };
    // Keys count from the middle of the scale: PageDown then Down gives 50 - 10 - 1 = 39, and
    // confirming at once gives 50. Home then Down, and End then PageUp, check that a step past
    // either end is cut off, not wrapped.
    const Case cases[] = {
        {{{Key::Return}}, "sono 50%"},
        {{{Key::Space}}, "sono 50%"},
        {{{Key::Up}, {Key::Up}, {Key::Up}, {Key::Return}}, "sono 53%"},
        {{{Key::PageDown}, {Key::Down}, {Key::Return}}, "sono 39%"},
        {{{Key::End}, {Key::Return}}, "sono 100%"},
        {{{Key::Home}, {Key::Return}}, "sono 0%"},
        {{{Key::Home}, {Key::Down}, {Key::Return}}, "sono 0%"},
        {{{Key::End}, {Key::PageUp}, {Key::Return}}, "sono 100%"},
        {{{Key::Home},
          {Key::Up},
          {Key::Up},
          {Key::Up},
          {Key::Up},
          {Key::Up},
          {Key::Up},
          {Key::Up},
          {Key::Return}},
         "sono 7%"},
    };
    for (const Case& c : cases) {
        // A reset pin has no stressor, so both are bound again before the next case. The log is
        // cleared after the settling frame, which leaves the two placements as its whole content.
        byKeys.ResetPin();
        byDrag.ResetPin();
        byKeys.SetStressor(*stressors[0]);
        byDrag.SetStressor(*stressors[1]);
        Frames(1);
        log.Clear();
        Focus(byKeys);
        Press(c.keys);
        ASSERT_TRUE(byKeys.IsPinPlaced()) << c.logLine;
        // The drag is aimed at the point the keys reached, so equal ratings mean that both ways of
        // placing read the scale alike.
        const Vector2 landed = PinPoint(byKeys);
        Drag(byDrag, landed);
        EXPECT_THAT(LogLines(), ElementsAre(c.logLine, c.logLine));
        EXPECT_EQ(byDrag.Stressor()->Influent(), byKeys.Stressor()->Influent()) << c.logLine;
        EXPECT_TRUE(byDrag.IsPinPlaced());
        EXPECT_EQ(PinPoint(byDrag), landed) << c.logLine;
        EXPECT_EQ(landed.x, 500.0f) << "on the target's middle line";
    }
}

TEST_F(PinKeys, ThePinMovesByAHundredthAndATenthAndStopsAtTheEndsOfTheScale) {
    Focus(byKeys);
    // The steps build on one another without a reset: 50 becomes 51, 61, 100, stays 100, then 90,
    // 0, 0 and 0. Changing or reordering one shifts the values expected after it.
    const std::pair<KeyEvent, const char*> steps[] = {
        {{Key::Up}, "slider \"SONO\" 51%"},       {{Key::PageUp}, "slider \"SONO\" 61%"},
        {{Key::End}, "slider \"SONO\" 100%"},     {{Key::Up}, "slider \"SONO\" 100%"},
        {{Key::PageDown}, "slider \"SONO\" 90%"}, {{Key::Home}, "slider \"SONO\" 0%"},
        {{Key::PageDown}, "slider \"SONO\" 0%"},  {{Key::Down}, "slider \"SONO\" 0%"},
    };
    for (const auto& [key, described] : steps) {
        Press({key});
        EXPECT_EQ(Described(byKeys), described);
    }
    EXPECT_THAT(LogLines(), IsEmpty()) << "moving scores nothing";
    EXPECT_FALSE(byKeys.IsPinPlaced());
}

TEST_F(PinKeys, EscapeOrLeavingPutsALiftedPinBackAndScoresNothing) {
    Focus(byKeys);
    const Vector2 home = PinPoint(byKeys);
    Press({{Key::Up}, {Key::Escape}});
    EXPECT_EQ(PinPoint(byKeys), home);
    EXPECT_FALSE(byKeys.IsPinPlaced());
    EXPECT_EQ(Described(byKeys), "slider \"SONO\" unset");

    // Ten steps up from the middle place the pin at 60%, the rating that the abandoned move below
    // must leave alone.
    Press({{Key::PageUp}, {Key::Return}});
    ASSERT_TRUE(byKeys.IsPinPlaced());
    const Vector2 placed = PinPoint(byKeys);
    log.Clear();
    Press({{Key::Up}, {Key::Up}});
    // No frame runs after this call, so the change of focus itself has to put the lifted pin back.
    Focus(byDrag);
    EXPECT_EQ(PinPoint(byKeys), placed) << "moving focus away puts the placed pin back where it lay";
    EXPECT_TRUE(byKeys.IsPinPlaced());
    EXPECT_EQ(byKeys.Stressor()->Influent(), 0.6f);
    EXPECT_THAT(LogLines(), IsEmpty());

    // 60 + 1 = 61: neither the two abandoned steps (63) nor a restart from the middle (51) may
    // show.
    Focus(byKeys);
    Press({{Key::Up}, {Key::Return}});
    EXPECT_THAT(LogLines(), ElementsAre("sono 61%")) << "a placed pin moves on from its rating";
}

TEST_F(PinKeys, AnUnboundPinOrAPageWithoutItsTargetTakesNoKeys) {
    byDrag.ResetPin();
    EXPECT_FALSE(byDrag.CanTakeFocus()) << "a pin without a stressor is out of the Tab order";
    EXPECT_TRUE(byKeys.CanTakeFocus());
    // Switches off whatever carries the drop tag, leaving the bound pin with nowhere to be placed;
    // Up and Return must then neither move it nor log a rating.
    for (Engine::RectTransform* rect : world.FindObjectsOfType<Engine::RectTransform>())
        if (rect->GetGameObject().CompareTag(DropTag))
            rect->GetGameObject().SetActive(false);
    Focus(byKeys);
    const Vector2 home = PinPoint(byKeys);
    Press({{Key::Up}, {Key::Return}});
    EXPECT_EQ(PinPoint(byKeys), home);
    EXPECT_FALSE(byKeys.IsPinPlaced());
    EXPECT_THAT(LogLines(), IsEmpty());
}

TEST_F(PinKeys, TheReducePageStoresKeyRatingsInMyInfluence) {
    ReduceStressor& reduce = MakePin<ReduceStressor>("Reduce", {1000, 1300});
    reduce.SetStressor(MakeStressor("prazos"));
    Frames(1);
    Focus(reduce);
    // 50 - 10 = 40%, stored as 0.4 in the user's own influence, while the value the stress page
    // writes stays at zero.
    Press({{Key::PageDown}, {Key::Return}});
    EXPECT_EQ(reduce.Stressor()->MyInfluence(), 0.4f);
    EXPECT_EQ(reduce.Stressor()->Influent(), 0.0f);
}

} // namespace
