/*
 * Tests the two pages on which chosen stressors are placed on a pyramid by dragging pins. The
 * fixture builds the whole authored scene, starts an assessment and chooses five stressors, and
 * the tests then inspect a page or open it through the menu controller first. Objects are found by
 * their path below a page, so renaming an object in the scene breaks these lookups. The selection
 * lives in Player and is reached through static functions, so it is cleared again after each test.
 */
#include "content/PyramidPage.h"

#include "ContentFixture.h"
#include "app/AdjustAlphaThreshold.h"
#include "app/DraggableUIObject.h"
#include "app/MenuController.h"
#include "app/Player.h"
#include "app/screen/reduce/MenuScreenReduce.h"
#include "app/screen/reduce/ReduceStressor.h"
#include "app/screen/stress/MenuScreenStress.h"
#include "app/screen/stress/StressStressor.h"
#include "content/QuintaraSceneBuilder.h"
#include "content/StressorCatalogue.h"
#include "platform/anim/Animator.h"
#include "platform/core/TextCase.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/drawing/UiSystem.h"
#include "platform/ui/widgets/Button.h"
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

// The position of "Stress" in the controller's list of screens, counted from zero; reordering the
// screens means changing this number.
constexpr int StressScreen = 4;

// The authored scene with the first five catalogue entries chosen, opened on a pyramid page.
class PyramidPages : public Testing::TestWorld {
protected:
    // The order matters. The UI system is installed before the scene is built, and the reset comes
    // before the choice, because a new assessment starts with nothing chosen. Two frames run in
    // between so that the new objects have been updated before the controller is used.
    PyramidPages() {
        Engine::UiSystem::Install(world);
        QuintaraSceneBuilder::Build(world, Testing::ContentDirectory());
        Frames(2);
        // As the intro's way on does: a new assessment, then the choice.
        world.FindObjectOfType<MenuController>()->Reset();
        // The catalogue must hold at least five entries, since the loop indexes the first five
        // unchecked.
        const auto entries = world.Service<StressorCatalogue>()->Entries();
        for (std::size_t index = 0; index < 5; ++index)
            Player::SelectStressor(*entries[index]);
    }
    // The selection is not part of the world, so without this the five stressors would still be
    // chosen when the next test begins.
    ~PyramidPages() override { Player::ClearStressorsSelected(); }

    // Looks below the first root object, which therefore has to be the canvas. A wrong name
    // throws, so the test ends with the name in the message instead of following a null pointer.
    Engine::Transform& Page(std::string_view name) {
        Engine::Transform* page =
            scene().RootGameObjects()[0]->GetTransform().Find("Screens/" + std::string(name));
        if (!page)
            throw std::runtime_error("no page " + std::string(name));
        return *page;
    }
    // The path is relative to the page and may go several levels down, as in
    // "Tutorial/Track/Drag".
    Engine::GameObject& At(std::string_view page, std::string_view path) {
        Engine::Transform* found = Page(page).Find(path);
        if (!found)
            throw std::runtime_error("no " + std::string(page) + "/" + std::string(path));
        return found->GetGameObject();
    }
    // The frames let the page change run to its end, so tests see the opened page at rest.
    void Open(int screen) {
        world.FindObjectOfType<MenuController>()->ChangeScreen(screen, true);
        Frames(140);
    }
    // Collected by the number in the object's name, so position i here can be compared with
    // position i of the page's own list or of the player's selection. A page short of a pin makes
    // At throw.
    std::vector<StressorWithPin*> Pins(std::string_view page) {
        std::vector<StressorWithPin*> pins;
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
    // The flag says which of the two kinds the page must be. Each comparison checks both
    // directions: on "Stress" the stress screen must exist and the reduce screen must not, and on
    // "Reduce" the other way round.
    for (const Case c : {Case{"Stress", true}, Case{"Reduce", false}}) {
        Engine::GameObject& page = Page(c.page).GetGameObject();
        EXPECT_EQ(page.GetComponent<Corvane::Quintara::Screen::Stress::MenuScreenStress>() != nullptr,
                  c.stress);
        EXPECT_EQ(page.GetComponent<Corvane::Quintara::Screen::Reduce::MenuScreenReduce>() != nullptr,
                  !c.stress);
        Engine::GameObject& pyramid = At(c.page, "Pyramid");
        EXPECT_TRUE(pyramid.CompareTag(PyramidPage::DropTag)) << c.page;
        EXPECT_NE(pyramid.GetComponent<AdjustAlphaThreshold>(), nullptr) << c.page;
        // Fetched by the base type both screens share, so the same checks serve both pages.
        const auto* screen = page.GetComponent<MenuScreenPyramid>();
        ASSERT_NE(screen, nullptr);
        // Fatal on a mismatch, since the loop below indexes five entries.
        ASSERT_EQ(screen->StressorsWithPin().size(), 5u) << c.page;
        for (std::size_t index = 0; index < 5; ++index) {
            StressorWithPin* pin = screen->StressorsWithPin()[index].Get();
            EXPECT_EQ(pin, Pins(c.page)[index]) << c.page << index;
            // The pins are held by their base type, so the casts reveal which kind each one is.
            EXPECT_EQ(dynamic_cast<Corvane::Quintara::Screen::Stress::StressStressor*>(pin) != nullptr,
                      c.stress);
            EXPECT_EQ(dynamic_cast<Corvane::Quintara::Screen::Reduce::ReduceStressor*>(pin) != nullptr,
                      !c.stress);
            ASSERT_NE(pin->Draggable(), nullptr);
            // The drag and the pyramid have to agree on the tag: the pyramid carries it and the
            // pin names it as its drop target.
            EXPECT_EQ(pin->Draggable()->DropTag(), PyramidPage::DropTag);
        }
    }
}

// The pins take their home when their page first opens; taken while the scene is built, before
// the canvas has its size, every pin would go home to the tray's centre.
TEST_F(PyramidPages, OnOpeningThePinsRestApartInTheTrayWithTheKeywordsInCapitals) {
    Open(StressScreen);
    // Sends each pin back to the home it has taken, so a home taken at the wrong moment shows up
    // in the positions measured below.
    for (StressorWithPin* pin : Pins("Stress"))
        pin->Draggable()->Reset();
    const Engine::Rect tray = At("Stress", "Pins").GetRectTransform()->WorldRect();
    const std::vector<StressorWithPin*> pins = Pins("Stress");
    const auto selected = Player::SelectedStressors();
    std::vector<Engine::Rect> taken;
    for (std::size_t index = 0; index < pins.size(); ++index) {
        const Engine::Rect pin = pins[index]->GetGameObject().GetRectTransform()->WorldRect();
        // With both opposite corners inside, the whole upright rectangle lies in the tray.
        EXPECT_TRUE(tray.Contains(pin.Min()) && tray.Contains(pin.Max())) << index;
        // Comparing with the earlier pins alone still covers each pair once: the first pin meets
        // none, the fifth meets four, ten comparisons in all for five pins.
        for (const Engine::Rect& other : taken)
            EXPECT_FALSE(pin.Overlaps(other)) << index;
        taken.push_back(pin);
        EXPECT_EQ(pins[index]->Stressor(), selected[index]);
        // The label holds the keyword in capitals, while the stressor keeps its own spelling, so
        // the expected text is converted here.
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
    EXPECT_EQ(hand->GetCurrentAnimatorClipInfoCount(0), 1) << "the hand keeps showing the drag";
    // A long further wait: a clip that played once and stopped would no longer be counted
    // afterwards.
    Frames(400);
    EXPECT_EQ(hand->GetCurrentAnimatorClipInfoCount(0), 1);

    // Calls the pins' placed handler directly, without any dragging, so this covers how the page
    // reacts and not the hit test on the pyramid.
    for (StressorWithPin* pin : Pins("Stress"))
        pin->PinPlaced();
    EXPECT_TRUE(At("Stress", "Next").GetComponent<Engine::Button>()->Interactable());
    // ActiveSelf is the tutorial's own switch, so this proves it was turned off itself and not
    // merely hidden along with its page.
    EXPECT_FALSE(tutorial.ActiveSelf());
}

TEST_F(PyramidPages, TheScaleAndTheHintShowTheirAuthoredWords) {
    // Neither page is opened here: the words must already be in place on pages that are not
    // showing.
    for (const char* page : {"Stress", "Reduce"})
        for (const char* word : {"ScaleTop", "ScaleBottom", "Tutorial/Hint"})
            EXPECT_FALSE(At(page, word).GetComponent<Engine::Text>()->GetText().empty())
                << page << "/" << word;
    // The two pages ask different questions, so equal words at the top of the scale would mean
    // that one page shows the other's text.
    EXPECT_NE(At("Stress", "ScaleTop").GetComponent<Engine::Text>()->GetText(),
              At("Reduce", "ScaleTop").GetComponent<Engine::Text>()->GetText());
}

} // namespace
