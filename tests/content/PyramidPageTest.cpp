/*
 * Builds the authored scene with five stressors chosen and checks the Stress and Reduce pages,
 * where pins are rated by being placed on a pyramid. The tests cover the wiring of both pages, the
 * pins' rest in the tray, what unlocks the way on, and labels that must stay readable and
 * pressable when pins crowd together. Some tests only mark pins as placed, which is enough for the
 * button and the tray card; the crowding test drops them at real positions, which also rates them.
 * Positions are read as world rectangles, so a page is opened and given its frames before it is
 * measured.
 */
#include "content/PyramidPage.h"

#include "ContentFixture.h"
#include "app/AdjustAlphaThreshold.h"
#include "app/DraggableUIObject.h"
#include "app/MenuController.h"
#include "app/Player.h"
#include "app/screen/reduce/MenuScreenReduce.h"
#include "app/screen/reduce/ReduceStressor.h"
#include "app/screen/select/MenuScreenSelect.h"
#include "app/screen/stress/MenuScreenStress.h"
#include "app/screen/stress/StressStressor.h"
#include "app/stressors/Stressor.h"
#include "content/QuintaraSceneBuilder.h"
#include "content/StressorCatalogue.h"
#include "platform/anim/Animator.h"
#include "platform/core/TextCase.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/drawing/UiSystem.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace {

using Corvane::Quintara::MenuController;
using Corvane::Quintara::Player;
using Corvane::Quintara::StressorWithPin;
using Corvane::Quintara::Content::PyramidPage;
using Corvane::Quintara::Content::QuintaraSceneBuilder;
using Corvane::Quintara::Content::StressorCatalogue;
using Corvane::Quintara::Screen::MenuScreenPyramid;

constexpr int StressScreen = 4;

// The authored scene with the first five catalogue entries chosen, opened on a pyramid page.
class PyramidPages : public Testing::TestWorld {
protected:
    PyramidPages() {
        Engine::UiSystem::Install(world);
        QuintaraSceneBuilder::Build(world, Testing::ContentDirectory());
        Frames(2);
        // As the intro's way on does: a new assessment, then the choice.
        world.FindObjectOfType<MenuController>()->Reset();
        const auto entries = world.Service<StressorCatalogue>()->Entries();
        // Pins are later matched with the selection by index, so the order of these calls decides
        // which pin stands for which stressor. The catalogue needs at least five entries.
        for (std::size_t index = 0; index < 5; ++index)
            Player::SelectStressor(*entries[index]);
    }
    // Runs before the base class is torn down, so Player lets go of the stressors before the world
    // and its catalogue go away.
    ~PyramidPages() override { Player::ClearStressorsSelected(); }

    Engine::Transform& Page(std::string_view name) {
        Engine::Transform* page =
            scene().RootGameObjects()[0]->GetTransform().Find("Screens/" + std::string(name));
        if (!page)
            throw std::runtime_error("no page " + std::string(name));
        return *page;
    }
    // The path is relative to the page, so the same path can be looked up on both Stress and
    // Reduce.
    Engine::GameObject& At(std::string_view page, std::string_view path) {
        Engine::Transform* found = Page(page).Find(path);
        if (!found)
            throw std::runtime_error("no " + std::string(page) + "/" + std::string(path));
        return found->GetGameObject();
    }
    void Open(int screen) {
        world.FindObjectOfType<MenuController>()->ChangeScreen(screen, true);
        // Gives the page change time to run before a test reads positions or states.
        Frames(140);
    }
    std::vector<StressorWithPin*> Pins(std::string_view page) {
        std::vector<StressorWithPin*> pins;
        // Pins are found by their numbered names, so index i in the result is the object "Pin" +
        // i.
        for (int index = 0; index < PyramidPage::PinCount; ++index)
            pins.push_back(At(page, "Pins/Pin" + std::to_string(index)).GetComponent<StressorWithPin>());
        return pins;
    }
};

TEST_F(PyramidPages, EachPageRatesThroughItsOwnKindOfPinOnATaggedPyramidHitOnlyWhereDrawn) {
    struct Case {
        const char* page;
        bool stress;
    };
    for (const Case c : {Case{"Stress", true}, Case{"Reduce", false}}) {
        Engine::GameObject& page = Page(c.page).GetGameObject();
        // Comparing presence with the flag checks both directions in one line: the page has its
        // own kind of screen component and lacks the other page's.
        EXPECT_EQ(page.GetComponent<Corvane::Quintara::Screen::Stress::MenuScreenStress>() != nullptr,
                  c.stress);
        EXPECT_EQ(page.GetComponent<Corvane::Quintara::Screen::Reduce::MenuScreenReduce>() != nullptr,
                  !c.stress);
        Engine::GameObject& pyramid = At(c.page, "Pyramid");
        // The pyramid's tag and each pin's drop tag are held to the same constant. Changed on one
        // side only, they would no longer match and the pins would have no target.
        EXPECT_TRUE(pyramid.CompareTag(PyramidPage::DropTag)) << c.page;
        EXPECT_NE(pyramid.GetComponent<AdjustAlphaThreshold>(), nullptr) << c.page;
        const auto* screen = page.GetComponent<MenuScreenPyramid>();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->StressorsWithPin().size(), 5u) << c.page;
        for (std::size_t index = 0; index < 5; ++index) {
            StressorWithPin* pin = screen->StressorsWithPin()[index].Get();
            // The screen's own list must follow the order of the pin names, or a stressor would
            // end up on a different pin than the tests and the layout expect.
            EXPECT_EQ(pin, Pins(c.page)[index]) << c.page << index;
            EXPECT_EQ(dynamic_cast<Corvane::Quintara::Screen::Stress::StressStressor*>(pin) != nullptr,
                      c.stress);
            EXPECT_EQ(dynamic_cast<Corvane::Quintara::Screen::Reduce::ReduceStressor*>(pin) != nullptr,
                      !c.stress);
            ASSERT_NE(pin->Draggable(), nullptr);
            EXPECT_EQ(pin->Draggable()->DropTag(), PyramidPage::DropTag);
        }
    }
}

// The pins take their home when their page first opens; taken while the scene is built, before
// the canvas has its size, every pin would go home to the tray's centre.
TEST_F(PyramidPages, OnOpeningThePinsRestApartInTheTrayWithTheKeywordsInCapitals) {
    Open(StressScreen);
    // Sends each pin back to the home it took on opening, so the rectangles below show that home
    // and not where a pin happened to stand.
    for (StressorWithPin* pin : Pins("Stress"))
        pin->Draggable()->Reset();
    const Engine::Rect tray = At("Stress", "Pins").GetRectTransform()->WorldRect();
    const std::vector<StressorWithPin*> pins = Pins("Stress");
    const auto selected = Player::SelectedStressors();
    std::vector<Engine::Rect> taken;
    for (std::size_t index = 0; index < pins.size(); ++index) {
        const Engine::Rect pin = pins[index]->GetGameObject().GetRectTransform()->WorldRect();
        // Both corners inside means the whole rectangle is inside, since the two are aligned to
        // the same axes.
        EXPECT_TRUE(tray.Contains(pin.Min()) && tray.Contains(pin.Max())) << index;
        // Each pin is held against the ones before it, which covers each pair once: ten pairs for
        // five pins.
        for (const Engine::Rect& other : taken)
            EXPECT_FALSE(pin.Overlaps(other)) << index;
        taken.push_back(pin);
        EXPECT_EQ(pins[index]->Stressor(), selected[index]);
        // Only the label is in capitals; the stressor's keyword keeps its own spelling.
        EXPECT_EQ(pins[index]->Label()->GetText(), Engine::TextCase::ToUpper(selected[index]->Keyword()));
    }
}

TEST_F(PyramidPages, TheNextButtonIsLockedAndTheTutorialShownUntilAPinIsPlaced) {
    Open(StressScreen);
    EXPECT_FALSE(At("Stress", "Next").GetComponent<Engine::Button>()->Interactable());
    EXPECT_TRUE(At("Stress", "Back").GetComponent<Engine::Button>()->Interactable());
    Engine::GameObject& tutorial = At("Stress", "Tutorial");
    EXPECT_TRUE(tutorial.ActiveInHierarchy());
    const auto* hand = At("Stress", "Tutorial/Track/Drag").GetComponent<Engine::Animator>();
    ASSERT_NE(hand, nullptr);
    // A count of 1 on layer 0 means a clip is playing. The same check after 400 more frames shows
    // that the hand repeats its movement instead of stopping after one pass.
    EXPECT_EQ(hand->GetCurrentAnimatorClipInfoCount(0), 1) << "the hand keeps showing the drag";
    Frames(400);
    EXPECT_EQ(hand->GetCurrentAnimatorClipInfoCount(0), 1);

    // The loop places all five pins before anything is checked, so the state after the first one
    // alone is not settled here.
    for (StressorWithPin* pin : Pins("Stress"))
        pin->PinPlaced();
    EXPECT_TRUE(At("Stress", "Next").GetComponent<Engine::Button>()->Interactable());
    EXPECT_FALSE(tutorial.ActiveSelf());
}

// Each selected stressor needs a pin of its own on both pages, or the way on never unlocks.
TEST_F(PyramidPages, EachPageHasAPinForEveryStressorTheSelectionPageLetsTheUserChoose) {
    // The limit is read from the selection page itself. Raising it without adding pins to both
    // pages fails this test.
    const auto* select =
        Page("Select").GetGameObject().GetComponent<Corvane::Quintara::Screen::MenuScreenSelect>();
    ASSERT_NE(select, nullptr);
    for (const char* page : {"Stress", "Reduce"})
        EXPECT_EQ(Page(page).GetGameObject().GetComponent<MenuScreenPyramid>()->StressorsWithPin().size(),
                  static_cast<std::size_t>(select->MaxSelections()))
            << page;
}

TEST_F(PyramidPages, TheScaleAndTheHintShowTheirAuthoredWords) {
    for (const char* page : {"Stress", "Reduce"})
        for (const char* word : {"ScaleTop", "ScaleBottom", "Tutorial/Hint"})
            EXPECT_FALSE(At(page, word).GetComponent<Engine::Text>()->GetText().empty())
                << page << "/" << word;
    // The two pages share their object names, but the top of the scale has to say something
    // different on each.
    EXPECT_NE(At("Stress", "ScaleTop").GetComponent<Engine::Text>()->GetText(),
              At("Reduce", "ScaleTop").GetComponent<Engine::Text>()->GetText());
}

} // namespace

namespace {

float SharedArea(const Engine::Rect& a, const Engine::Rect& b) {
    const Engine::Rect common = Engine::Rect::Intersection(a, b);
    return common.width * common.height;
}

// Climbs from the object to the root and counts the object itself as inside. A raycast may hit a
// child of a pin, such as its badge, so comparing the hit with the pin directly would be too
// strict.
bool Within(const Engine::GameObject& object, const Engine::GameObject& ancestor) {
    for (const Engine::Transform* at = &object.GetTransform(); at; at = at->Parent())
        if (&at->GetGameObject() == &ancestor)
            return true;
    return false;
}

// Ratings as close as 60, 60, 50, 40 and 30 %, all on the pyramid's axis: the pins stand on one
// another, yet every label stays whole and clear, and a press on a label reaches its own pin.
TEST_F(PyramidPages, PinsDroppedCloseTogetherSetTheirLabelsApartAndEachCanStillBePickedUp) {
    Open(StressScreen);
    const Engine::Rect pyramid = At("Stress", "Pyramid").GetRectTransform()->WorldRect();
    const std::vector<StressorWithPin*> pins = Pins("Stress");
    // Fractions of the pyramid's height, measured from its base. The first two are equal, so those
    // pins are dropped on exactly the same spot.
    const float heights[] = {0.6f, 0.6f, 0.5f, 0.4f, 0.3f};
    for (std::size_t index = 0; index < pins.size(); ++index) {
        Engine::PointerEventData drop;
        // On a pyramid 600 high with its base at 100, the fraction 0.5 gives y = 100 + 600 * 0.5 =
        // 400. The last check of this test expects that same 0.5 back as the rating.
        drop.position = {pyramid.Center().x, pyramid.y + pyramid.height * heights[index]};
        pins[index]->Draggable()->PlaceAt(drop);
    }
    // Labels are measured only after these frames, which leave time for them to be moved apart.
    Frames(2);
    const Engine::Rect pageRect = Page("Stress").GetGameObject().GetRectTransform()->WorldRect();
    const auto* raycaster = world.FindObjectOfType<Engine::GraphicRaycaster>();
    for (std::size_t index = 0; index < pins.size(); ++index) {
        ASSERT_TRUE(pins[index]->IsPinPlaced()) << index;
        const Engine::GameObject& badge = At("Stress", "Pins/Pin" + std::to_string(index) + "/Badge");
        const Engine::Rect label = badge.GetRectTransform()->WorldRect();
        // A label that gives way to its neighbours must still not leave the page.
        EXPECT_TRUE(pageRect.Contains(label.Min()) && pageRect.Contains(label.Max())) << index;
        for (std::size_t other = 0; other < pins.size(); ++other) {
            if (other == index)
                continue;
            const Engine::Rect body = pins[other]->GetGameObject().GetRectTransform()->WorldRect();
            const Engine::Rect otherLabel =
                At("Stress", "Pins/Pin" + std::to_string(other) + "/Badge").GetRectTransform()->WorldRect();
            // An overlap of up to one square unit passes, so edges that merely touch do not fail
            // through rounding. Pin bodies may cover one another; only the labels have to stay
            // clear.
            EXPECT_LE(SharedArea(label, body), 1.0f) << "pin " << other << " over label " << index;
            EXPECT_LE(SharedArea(label, otherLabel), 1.0f) << index << " and " << other;
        }
        const auto hits = raycaster->Raycast(label.Center());
        ASSERT_FALSE(hits.empty()) << index;
        // The first hit is the one that receives the press, so it must belong to the label's own
        // pin even where another pin's body lies close by.
        EXPECT_TRUE(Within(*hits.front().gameObject, pins[index]->GetGameObject())) << index;
    }
    // Pin 3 stands in front of the lower part of pin 2's body; a press there, nearer pin 2's middle
    // than pin 3's, still reaches pin 2.
    const Engine::Rect covered = pins[2]->GetGameObject().GetRectTransform()->WorldRect();
    // A little below the middle of pin 2, by 8% of its height.
    const Engine::Vector2 press{covered.Center().x, covered.y + covered.height * 0.42f};
    // Makes sure the point really lies on both pins. Without that, reaching pin 2 would prove
    // nothing about which of the two wins.
    ASSERT_TRUE(pins[3]->GetGameObject().GetRectTransform()->WorldRect().Contains(press));
    const auto hits = raycaster->Raycast(press);
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(Within(*hits.front().gameObject, pins[2]->GetGameObject()));
    // Scoring is the drop's as ever: the height on the pyramid, in thousandths.
    EXPECT_FLOAT_EQ(pins[2]->Stressor()->Influent(), 0.5f);
}

TEST_F(PyramidPages, TheTrayCardShowsOnlyWhileAPinRestsInIt) {
    Open(StressScreen);
    // The card is an Image on the same object that holds the pins. The test therefore looks at
    // whether the image is enabled: deactivating the object would hide its pins too.
    const auto* card = At("Stress", "Pins").GetComponent<Engine::Image>();
    const std::vector<StressorWithPin*> pins = Pins("Stress");
    EXPECT_TRUE(card->Enabled());
    for (StressorWithPin* pin : pins)
        pin->PinPlaced();
    // The card follows the pins on the next frame, not within the call that places them.
    Frames(1);
    EXPECT_FALSE(card->Enabled());
    // One pin back in the tray is enough to bring the card back.
    pins[3]->Draggable()->Reset();
    Frames(1);
    EXPECT_TRUE(card->Enabled());
}

} // namespace
