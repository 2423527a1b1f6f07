/*
 * Exercises the pyramid page as a user would: stressors are chosen in Player, the page is
 * activated, pins are dragged or tapped onto the pyramid, and the tests read back labels,
 * positions, ratings, the next button and the tutorial overlay. PyramidPages builds pages that
 * stay inactive until Open, so stressors are chosen before opening for the activation to bind
 * them; TapPlacing starts from a page already open with five bound. A drop's height sets the
 * rating: over y 100..500, a pin at y 300 scores (300 - 100) / 400 = 0.5.
 */
#include "app/screen/MenuScreenPyramid.h"

#include "app/AdjustAlphaThreshold.h"
#include "app/Player.h"
#include "app/screen/reduce/MenuScreenReduce.h"
#include "app/screen/reduce/ReduceStressor.h"
#include "app/screen/stress/MenuScreenStress.h"
#include "app/screen/stress/StressStressor.h"
#include "app/support/PinScene.h"
#include "platform/ui/drawing/Sprite.h"
#include "platform/ui/widgets/Button.h"

#include <gmock/gmock.h>

namespace {

using Corvane::Quintara::Player;
using Corvane::Quintara::StressorWithPin;
using Corvane::Quintara::Screen::MenuScreenPyramid;
using Corvane::Quintara::Stressors::Stressor;
using Engine::Vector2;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// One pyramid page as the content builds it, inactive until opened: a transparent backdrop that
// catches taps, the pyramid (x 200..800, y 100..500), pins resting in a row at y 1500, the next
// button and the tutorial overlay.
struct Page {
    Engine::GameObject* object = nullptr;
    MenuScreenPyramid* screen = nullptr;
    std::vector<StressorWithPin*> pins;
    Engine::Button* next = nullptr;
    Engine::GameObject* tutorial = nullptr;
};

class PyramidPages : public Testing::PinScene {
protected:
    PyramidPages() {
        // The selection is static, so whatever an earlier test left in it would otherwise be bound
        // to the pins here.
        Player::ClearStressorsSelected();
        for (const char* keyword : {"sono", "trânsito", "dívidas", "chefe", "culpa", "celular", "prazos"})
            catalogue.push_back(&MakeStressor(keyword));
    }
    ~PyramidPages() override { Player::ClearStressorsSelected(); }

    // Screen and Pin are the page's concrete types, so one layout serves both the stress and the
    // reduce page. The pins are spaced 180 apart from x 150, giving 150, 330, 510, 690 and 870 for
    // the usual five.
    template <class Screen, class Pin>
    Page MakePage(const std::string& name, int pinCount = 5) {
        Page built;
        built.object = &scene().CreateUiObject(name, &canvasObject->GetTransform());
        // Deactivated before the screen component is added: activation binds the pins and sets the
        // button, which must wait until all of them have been handed over and the stressors
        // chosen.
        built.object->SetActive(false);
        Box("Backdrop", {0, 0, 1080, 1920}, built.object)
            .GetComponent<Engine::Image>()
            ->SetColor(Engine::Color::Clear());
        Target({200, 100, 600, 400}, built.object);
        built.screen = &built.object->AddComponent<Screen>();
        std::vector<Engine::Handle<StressorWithPin>> handles;
        for (int i = 0; i < pinCount; ++i) {
            StressorWithPin& pin = MakePin<Pin>(
                "Pin" + std::to_string(i), {150.0f + 180.0f * static_cast<float>(i), 1500}, built.object);
            built.pins.push_back(&pin);
            handles.emplace_back(&pin);
        }
        built.next = &Box("Next", {600, 20, 400, 60}, built.object).AddComponent<Engine::Button>();
        built.tutorial = &scene().CreateUiObject("Tutorial", &built.object->GetTransform());
        built.screen->SetStressorsWithPin(std::move(handles));
        built.screen->SetNextButton(built.next);
        built.screen->SetTutorial(built.tutorial);
        return built;
    }
    Page MakeStressPage(int pinCount = 5) {
        using namespace Corvane::Quintara::Screen::Stress;
        return MakePage<MenuScreenStress, StressStressor>("Stress", pinCount);
    }

    // The usual start: the first five stressors of the catalogue chosen, the stress page open.
    Page OpenStressPageWithFirstFive() {
        Page page = MakeStressPage();
        Choose({0, 1, 2, 3, 4});
        Open(page);
        Frames(1);
        return page;
    }
    // Every pin placed, then the page left; answers where the pins were placed.
    std::vector<Vector2> PlaceAllAndLeave(Page& page) {
        PlaceAll(page);
        std::vector<Vector2> placedAt = Points(page);
        Leave(page);
        return placedAt;
    }

    void Choose(std::initializer_list<int> entries) {
        for (const int entry : entries)
            Player::SelectStressor(*catalogue[static_cast<std::size_t>(entry)]);
    }
    static void Open(Page& page) { page.object->SetActive(true); }
    static void Leave(Page& page) { page.object->SetActive(false); }

    static std::vector<std::string> Labels(const Page& page) {
        std::vector<std::string> labels;
        for (const StressorWithPin* pin : page.pins)
            labels.push_back(pin->Label()->GetText());
        return labels;
    }
    static std::vector<bool> Placed(const Page& page) {
        std::vector<bool> placed;
        for (const StressorWithPin* pin : page.pins)
            placed.push_back(pin->IsPinPlaced());
        return placed;
    }
    static std::vector<Vector2> Points(const Page& page) {
        std::vector<Vector2> points;
        for (const StressorWithPin* pin : page.pins)
            points.push_back(PinPoint(*pin));
        return points;
    }
    // Where a pin starts and where it returns after a drop outside the pyramid. The formula
    // repeats the one in MakePage, so the two have to change together.
    static Vector2 HomeOf(int pin) { return {150.0f + 180.0f * static_cast<float>(pin), 1500}; }

    // Every pin bound to a stressor dropped on the pyramid, side by side, at rising heights.
    void PlaceAll(const Page& page) {
        // Pin 0 lands at (250, 150) and pin 4 at (650, 430), both inside the pyramid. A pin
        // without a stressor is skipped, so a sixth pin stays where it is.
        for (std::size_t i = 0; i < page.pins.size(); ++i)
            if (page.pins[i]->Stressor())
                Drag(*page.pins[i],
                     {250.0f + 100.0f * static_cast<float>(i), 150.0f + 70.0f * static_cast<float>(i)});
    }

    std::vector<Stressor*> catalogue;
};

// The entries are chosen out of catalogue order, so pins filled in catalogue order would fail the
// label check. The labels show the keywords in capitals.
TEST_F(PyramidPages, TheFirstActivationBindsTheSelectionInOrderWithNothingPlaced) {
    Page page = MakeStressPage();
    Choose({1, 0, 4, 2, 3});
    Open(page);
    Frames(1);
    EXPECT_THAT(Labels(page), ElementsAre("TRÂNSITO", "SONO", "CULPA", "DÍVIDAS", "CHEFE"));
    EXPECT_THAT(Placed(page), ElementsAre(false, false, false, false, false));
    EXPECT_FALSE(page.next->Interactable());
    EXPECT_TRUE(page.tutorial->ActiveSelf());
    EXPECT_FALSE(page.screen->IsNewSession());
}

TEST_F(PyramidPages, TheNextButtonUnlocksExactlyWhenTheLastPinIsPlaced) {
    Page page = OpenStressPageWithFirstFive();
    const Vector2 from = CentreOf(*page.pins[0]);
    Send(Type::Down, from);
    Send(Type::Move, from + Vector2{0, -40});
    EXPECT_FALSE(page.tutorial->ActiveSelf()) << "a drag that begins hides the overlay at once";
    Send(Type::Up, {300, 300});
    // Before step i exactly i pins are placed, so the button must still be locked for i = 1 to 4;
    // the drop in the last step completes the five.
    for (std::size_t i = 1; i < page.pins.size(); ++i) {
        EXPECT_FALSE(page.next->Interactable()) << i << " pin(s) placed";
        EXPECT_FALSE(page.tutorial->ActiveSelf());
        Drag(*page.pins[i], {300.0f + 60.0f * static_cast<float>(i), 300});
    }
    EXPECT_TRUE(page.next->Interactable());
    EXPECT_FALSE(page.tutorial->ActiveSelf());

    Drag(*page.pins[2], {50, 1800});
    EXPECT_FALSE(page.next->Interactable()) << "a pin dropped elsewhere locks it again";
    EXPECT_EQ(PinPoint(*page.pins[2]), HomeOf(2));
}

// (950, 900) is beyond the right edge at 800 and the top edge at 500. The overlay is hidden when a
// drag begins, and with no pin placed it has to return.
TEST_F(PyramidPages, AFirstDropOutsideThePyramidBringsTheOverlayBack) {
    Page page = OpenStressPageWithFirstFive();
    Drag(*page.pins[0], {950, 900});
    EXPECT_EQ(PinPoint(*page.pins[0]), HomeOf(0));
    EXPECT_TRUE(page.tutorial->ActiveSelf());
}

TEST_F(PyramidPages, LeavingAndComingBackKeepsEveryPin) {
    Page page = OpenStressPageWithFirstFive();
    const std::vector<Vector2> placedAt = PlaceAllAndLeave(page);
    EXPECT_EQ(page.pins[0]->OnPinUpdate.Count(), 0u) << "an inactive page listens to no pin";
    Open(page);
    Frames(1);
    EXPECT_THAT(Points(page), ElementsAreArray(placedAt));
    EXPECT_THAT(Placed(page), ElementsAre(true, true, true, true, true));
    EXPECT_TRUE(page.next->Interactable());
    EXPECT_FALSE(page.tutorial->ActiveSelf());
}

TEST_F(PyramidPages, SwappingOneStressorResetsOnlyItsPin) {
    Page page = OpenStressPageWithFirstFive();
    PlaceAll(page);
    const std::vector<Vector2> placedAt = Points(page);
    const float ratingOfDividas = catalogue[2]->Influent();
    Leave(page);
    // dívidas sat on pin 2, and prazos, although chosen last, takes over that pin. The other four
    // stressors keep their pins and placements, while pin 2 goes home and locks the button.
    Player::UnselectStressor(*catalogue[2]);
    Choose({6});
    Open(page);
    Frames(1);
    EXPECT_THAT(Labels(page), ElementsAre("SONO", "TRÂNSITO", "PRAZOS", "CHEFE", "CULPA"));
    EXPECT_THAT(Placed(page), ElementsAre(true, true, false, true, true));
    EXPECT_EQ(PinPoint(*page.pins[2]), HomeOf(2));
    for (const std::size_t kept : {0u, 1u, 3u, 4u})
        EXPECT_EQ(PinPoint(*page.pins[kept]), placedAt[kept]) << kept;
    EXPECT_FALSE(page.next->Interactable());
    EXPECT_FALSE(page.tutorial->ActiveSelf());
    EXPECT_EQ(catalogue[2]->Influent(), ratingOfDividas) << "ratings stay in the stressor records";
}

// The reversed selection leaves dívidas on pin 2 in both sessions, so that pin can only go home
// because of Reset, not because its stressor changed.
TEST_F(PyramidPages, AfterResetEveryPinStartsAfreshInSelectionOrder) {
    Page page = OpenStressPageWithFirstFive();
    PlaceAll(page);
    Leave(page);
    page.screen->Reset();
    EXPECT_TRUE(page.screen->IsNewSession());
    Player::ClearStressorsSelected();
    Choose({4, 3, 2, 1, 0});
    Open(page);
    Frames(1);
    EXPECT_THAT(Labels(page), ElementsAre("CULPA", "CHEFE", "DÍVIDAS", "TRÂNSITO", "SONO"));
    EXPECT_THAT(Placed(page), ElementsAre(false, false, false, false, false));
    for (std::size_t i = 0; i < page.pins.size(); ++i)
        EXPECT_EQ(PinPoint(*page.pins[i]), HomeOf(static_cast<int>(i))) << i;
    EXPECT_FALSE(page.next->Interactable());
    EXPECT_TRUE(page.tutorial->ActiveSelf());
}

TEST_F(PyramidPages, EachPageOwnsItsPins) {
    Page stress = MakeStressPage();
    using namespace Corvane::Quintara::Screen::Reduce;
    Page reduce = MakePage<MenuScreenReduce, ReduceStressor>("Reduce");
    Leave(reduce);
    Choose({0, 1, 2, 3, 4});
    Open(stress);
    Frames(1);
    PlaceAll(stress);
    // Both pages use the same coordinates, so the stress page is left before the reduce page opens
    // and receives the drag.
    Leave(stress);
    Open(reduce);
    Frames(1);
    EXPECT_THAT(Placed(reduce), ElementsAre(false, false, false, false, false));
    EXPECT_FALSE(reduce.next->Interactable());
    EXPECT_THAT(Labels(reduce), ElementsAre("SONO", "TRÂNSITO", "DÍVIDAS", "CHEFE", "CULPA"));
    // y 400 gives (400 - 100) / 400 = 0.75 for the reduce page, while the stress page had dropped
    // the same stressor at y 150, giving 0.125. The two pages write to separate values of one
    // record.
    Drag(*reduce.pins[0], {500, 400});
    EXPECT_EQ(catalogue[0]->MyInfluence(), 0.75f);
    EXPECT_EQ(catalogue[0]->Influent(), 0.125f) << "the stress rating stays as the stress page left it";
}

TEST_F(PyramidPages, AnAuthoringMismatchOrALostPinNeverUnlocksTheButton) {
    struct Case {
        const char* name;
        int pins;
        bool destroyOne;
    };
    for (const Case c : {Case{"a sixth pin stays unbound", 6, false}, Case{"a destroyed pin", 5, true}}) {
        Page page = MakeStressPage(c.pins);
        // The selection outlives a loop pass, so it is emptied before the same five are chosen
        // again.
        Player::ClearStressorsSelected();
        Choose({0, 1, 2, 3, 4});
        if (c.destroyOne) {
            // The screen keeps the handle it was given, and the lost pin must go on holding the
            // button locked. The raw pointer is removed from page.pins so that PlaceAll does not
            // use it.
            world.Destroy(page.pins[4]->GetGameObject());
            Frames(1);
            page.pins.pop_back();
        }
        Open(page);
        Frames(1);
        PlaceAll(page);
        if (!c.destroyOne) {
            EXPECT_EQ(page.pins[5]->Stressor(), nullptr) << c.name;
        }
        EXPECT_FALSE(page.next->Interactable()) << c.name;
        // Leaves the page so that it is not still active when the next case opens a page with the
        // same layout.
        Leave(page);
    }
}

// With no pins, "all are placed" and "none is placed" hold at once: the first unlocks the button,
// the second shows the overlay. Both are read without stepping a frame, so the activation itself
// has to set them.
TEST_F(PyramidPages, APageWithoutPinsUnlocksAndShowsTheOverlay) {
    Page page = MakeStressPage(0);
    Open(page);
    EXPECT_TRUE(page.next->Interactable());
    EXPECT_TRUE(page.tutorial->ActiveSelf());
}

// Placing by taps: choose a pin, then tap the pyramid.
class TapPlacing : public PyramidPages {
protected:
    // Initialised after the PyramidPages constructor has run, so the catalogue it draws from is
    // already filled.
    Page page = OpenStressPageWithFirstFive();
};

// Pin 0 is dragged to (300, 300) and pin 1 sent to (600, 300) by a tap. They differ in x but share
// the height, so both score (300 - 100) / 400 = 0.5 and log 50%.
TEST_F(TapPlacing, ATapOnTheChosenPyramidPointScoresLikeADragEndingThere) {
    Drag(*page.pins[0], {300, 300});
    Tap(CentreOf(*page.pins[1]));
    EXPECT_EQ(page.screen->SelectedPin(), page.pins[1]);
    EXPECT_TRUE(page.pins[1]->IsHighlighted());
    Testing::Counter updates;
    page.pins[1]->OnPinUpdate.Subscribe<&Testing::Counter::Count>(updates);

    Tap({600, 300});
    EXPECT_EQ(catalogue[1]->Influent(), catalogue[0]->Influent());
    EXPECT_EQ(catalogue[1]->Influent(), 0.5f);
    EXPECT_THAT(log.Messages(), testing::IsSupersetOf({"sono 50%", "trânsito 50%"}));
    EXPECT_EQ(PinPoint(*page.pins[1]), (Vector2{600, 300}));
    EXPECT_TRUE(page.pins[1]->IsPinPlaced());
    EXPECT_EQ(updates.count, 1);
    EXPECT_EQ(page.screen->SelectedPin(), nullptr);
    EXPECT_FALSE(page.pins[1]->IsHighlighted());
}

// The overlay can come back here because no pin is placed: letting go leaves the page as empty as
// at the start.
TEST_F(TapPlacing, ChoosingAPinHidesTheOverlayAndLettingItGoBringsItBack) {
    Tap(CentreOf(*page.pins[2]));
    EXPECT_FALSE(page.tutorial->ActiveSelf());
    Tap(CentreOf(*page.pins[2]));
    EXPECT_EQ(page.screen->SelectedPin(), nullptr) << "a second tap on the same pin lets it go";
    EXPECT_FALSE(page.pins[2]->IsHighlighted());
    EXPECT_TRUE(page.tutorial->ActiveSelf());
}

TEST_F(TapPlacing, ATapOnAnotherPinChoosesThatOne) {
    Tap(CentreOf(*page.pins[0]));
    Tap(CentreOf(*page.pins[3]));
    EXPECT_EQ(page.screen->SelectedPin(), page.pins[3]);
    EXPECT_FALSE(page.pins[0]->IsHighlighted());
    EXPECT_TRUE(page.pins[3]->IsHighlighted());
}

TEST_F(TapPlacing, ATapElsewhereLetsThePinGoWhereItIs) {
    Drag(*page.pins[0], {300, 300});
    // Drops the messages of the drag, so the empty log at the end shows that neither tap scored
    // anything.
    log.Clear();
    Tap(CentreOf(*page.pins[0]));
    Tap({900, 900});
    EXPECT_EQ(page.screen->SelectedPin(), nullptr);
    EXPECT_FALSE(page.pins[0]->IsHighlighted());
    EXPECT_EQ(PinPoint(*page.pins[0]), (Vector2{300, 300})) << "not sent home";
    EXPECT_TRUE(page.pins[0]->IsPinPlaced());
    EXPECT_THAT(log.Messages(), IsEmpty());
}

TEST_F(TapPlacing, ATapOnATransparentCornerOfThePyramidIsElsewhere) {
    Engine::GameObject& pyramid = page.object->GetTransform().Find("Target")->GetGameObject();
    pyramid.GetComponent<Engine::Image>()->SetSprite(Engine::Sprite::Create(Testing::TriangleTexture(40)));
    pyramid.AddComponent<AdjustAlphaThreshold>();
    Frames(1);
    Tap(CentreOf(*page.pins[0]));
    // (220, 480) is within the pyramid's rectangle, 200..800 by 100..500, but near its top left
    // corner, where the triangle texture is transparent. With the alpha threshold in effect the
    // tap does not hit the pyramid, so it only lets the pin go.
    Tap({220, 480});
    EXPECT_EQ(page.screen->SelectedPin(), nullptr);
    EXPECT_FALSE(page.pins[0]->IsPinPlaced());
    EXPECT_EQ(PinPoint(*page.pins[0]), HomeOf(0));
    EXPECT_THAT(log.Messages(), IsEmpty());
}

TEST_F(TapPlacing, ADragLetsTheChosenPinGo) {
    Tap(CentreOf(*page.pins[0]));
    Drag(*page.pins[1], {400, 250});
    EXPECT_EQ(page.screen->SelectedPin(), nullptr);
    EXPECT_FALSE(page.pins[0]->IsHighlighted());
    EXPECT_TRUE(page.pins[1]->IsPinPlaced());
    EXPECT_FALSE(page.pins[0]->IsPinPlaced());
}

} // namespace
