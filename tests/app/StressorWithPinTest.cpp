/*
 * Drags pins around a test scene and checks what a drop writes into the attached stressor, which
 * notifications the pin raises and in what state, and what reset and deactivation undo. A pin
 * relies on a draggable, on its own object or below it, and passes that draggable's events on as
 * its own. On the scene's target the drop height sets the rating: 200, 300 and 400 give 0.25, 0.5
 * and 0.75. The last fixture compares the two pin variants, which differ in the rating they write.
 */
#include "app/StressorWithPin.h"

#include "app/screen/reduce/ReduceStressor.h"
#include "app/screen/stress/StressStressor.h"
#include "platform/core/NumberFormat.h"
#include "support/PinScene.h"

#include <gmock/gmock.h>

namespace {

using Corvane::Quintara::DraggableUIObject;
using Corvane::Quintara::StressorWithPin;
using Corvane::Quintara::Screen::Reduce::ReduceStressor;
using Corvane::Quintara::Screen::Stress::StressStressor;
using Engine::Vector2;
using testing::ElementsAre;
using testing::IsEmpty;

// Notes each raise of a pin's notifications, with the pin's state at that moment.
struct PinWatch {
    // Null until Watch has run; Update dereferences it without a check.
    const StressorWithPin* pin = nullptr;
    std::vector<std::string> seen;

    void Watch(StressorWithPin& watched) {
        pin = &watched;
        watched.OnPinUpdate.Subscribe<&PinWatch::Update>(*this);
        watched.OnBeginDrag.Subscribe<&PinWatch::Begin>(*this);
    }
    void Update() {
        // Uses -1 for a missing stressor, so it can't be mistaken for a stored rating of 0. It
        // reads Influent, the rating that StressStressor writes.
        const float rating = pin->Stressor() ? pin->Stressor()->Influent() : -1.0f;
        seen.push_back(std::string(pin->IsPinPlaced() ? "placed " : "unplaced ") +
                       Engine::FormatGeneral(rating));
    }
    void Begin() { seen.push_back("begin"); }
};

class Pins : public Testing::PinScene {
protected:
    Pins() {
        Target();
        pin.SetStressor(stressor);
        Frames(1);
        // Subscribed last, so anything raised during setup stays out of `seen`.
        watch.Watch(pin);
    }

    Corvane::Quintara::Stressors::Stressor& stressor = MakeStressor("trânsito");
    StressStressor& pin = MakePin<StressStressor>("Pin", {1000, 1500});
    PinWatch watch;
};

TEST_F(Pins, SetStressorShowsTheKeywordInCapitalsAndRaisesNothing) {
    auto& other = MakeStressor("dívidas");
    pin.SetStressor(other);
    EXPECT_EQ(pin.Stressor(), &other);
    // The accented letter is outside ASCII, so a capitalisation that handled only a to z would
    // leave it small.
    EXPECT_EQ(pin.Label()->GetText(), "DÍVIDAS");
    EXPECT_THAT(watch.seen, IsEmpty());
    EXPECT_FALSE(pin.IsPinPlaced());
    EXPECT_EQ(PinPoint(pin), (Vector2{1000, 1500}));
}

TEST_F(Pins, TheChainsOfADragAsThePageSeesThem) {
    Drag(pin, {500, 300});
    // The rating is stored before the pin says it is placed.
    EXPECT_THAT(watch.seen, ElementsAre("begin", "placed 0.5"));
    watch.seen.clear();
    // This drop misses the target: the pin becomes unplaced, but the 0.5 from the first drop stays
    // in the stressor.
    Drag(pin, {50, 1800});
    EXPECT_THAT(watch.seen, ElementsAre("begin", "unplaced 0.5"));
}

TEST_F(Pins, ResetPinRaisesOnPinUpdateTwiceAndKeepsTheLabel) {
    Drag(pin, {500, 300});
    watch.seen.clear();
    pin.ResetPin();
    EXPECT_THAT(watch.seen, ElementsAre("unplaced 0.5", "unplaced -1"))
        << "first through the draggable's reset, then once the stressor is gone";
    EXPECT_EQ(pin.Stressor(), nullptr);
    EXPECT_FALSE(pin.IsPinPlaced());
    // The label still shows the old keyword although the stressor pointer is already null, so
    // label text doesn't prove that a stressor is attached.
    EXPECT_EQ(pin.Label()->GetText(), "TRÂNSITO");
    EXPECT_EQ(PinPoint(pin), (Vector2{1000, 1500}));
}

TEST_F(Pins, AnInactivePinDropsItsSubscriptionsToTheDraggable) {
    DraggableUIObject& draggable = *pin.Draggable();
    const auto counts = [&] {
        return std::vector<std::size_t>{draggable.OnDropOnTarget.Count(), draggable.OnReset.Count(),
                                        draggable.OnDragBegin.Count()};
    };
    EXPECT_THAT(counts(), ElementsAre(1, 1, 1));
    // Deactivation must remove all three handlers and reactivation must add each back once; a
    // leftover would make the pin react twice to one event.
    pin.GetGameObject().SetActive(false);
    EXPECT_THAT(counts(), ElementsAre(0, 0, 0));
    pin.ResetPin();
    EXPECT_THAT(watch.seen, ElementsAre("unplaced -1")) << "an inactive pin hears no OnReset";
    pin.GetGameObject().SetActive(true);
    EXPECT_THAT(counts(), ElementsAre(1, 1, 1));
}

TEST_F(Pins, APinWithoutAStressorStoresAndLogsNothing) {
    // Detaches the stressor first. The drop then still places the pin, but there is no entry to
    // rate, and the detached one keeps its 0.
    pin.ResetPin();
    log.Clear();
    Drag(pin, {500, 300});
    EXPECT_TRUE(pin.IsPinPlaced());
    EXPECT_THAT(LogLines(), IsEmpty());
    EXPECT_EQ(stressor.Influent(), 0.0f);
}

TEST_F(Pins, TheDraggableMayBeBelowThePin) {
    Engine::GameObject& holder = scene().CreateUiObject("Holder", &canvasObject->GetTransform());
    auto& outer = holder.AddComponent<StressStressor>();
    Engine::GameObject& image = scene().CreateUiObject("Image", &holder.GetTransform());
    image.GetRectTransform()->Place({0, 0}, {0.5f, 0}, {80, 100});
    image.GetRectTransform()->SetPosition({900, 1200, 0});
    image.AddComponent<Engine::Image>();
    auto& draggable = image.AddComponent<DraggableUIObject>();
    draggable.SetDropTag(DropTag);
    // The pin was added before the Image child existed, so it is switched off and on to look for
    // its draggable again.
    holder.SetActive(false);
    holder.SetActive(true);
    outer.SetStressor(MakeStressor("sono"));
    Frames(1);
    EXPECT_EQ(outer.Draggable(), &draggable);

    Drag(outer, {500, 200});
    EXPECT_TRUE(outer.IsPinPlaced());
    EXPECT_EQ(outer.Stressor()->Influent(), 0.25f);
}

// Each variant writes its own rating and leaves the other one as it was.
class Variants : public Testing::PinScene {
protected:
    // Both ratings start at 0.7, a value that neither drop produces, so a write to the wrong one
    // shows up.
    template <class Pin>
    Corvane::Quintara::Stressors::Stressor& DropWith(float y) {
        auto& entry = MakeStressor("culpa");
        entry.SetInfluent(0.7f);
        entry.SetMyInfluence(0.7f);
        auto& pin = MakePin<Pin>("Pin", {1000, 1500});
        pin.SetStressor(entry);
        Frames(1);
        log.Clear();
        Drag(pin, {500, y});
        // Takes this pin out of play, since the next call builds another at the same starting
        // point.
        pin.GetGameObject().SetActive(false);
        return entry;
    }
};

TEST_F(Variants, StressWritesInfluentAndReduceWritesMyInfluence) {
    Target();
    const auto& stressed = DropWith<StressStressor>(200);
    EXPECT_EQ(stressed.Influent(), 0.25f);
    EXPECT_EQ(stressed.MyInfluence(), 0.7f);
    EXPECT_THAT(LogLines(), ElementsAre("culpa 25%"));

    const auto& reduced = DropWith<ReduceStressor>(400);
    EXPECT_EQ(reduced.Influent(), 0.7f);
    EXPECT_EQ(reduced.MyInfluence(), 0.75f);
    EXPECT_THAT(LogLines(), ElementsAre("culpa 75%"));
}

} // namespace
