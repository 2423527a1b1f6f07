/*
 * Checks what the results list pages and the tip popup do when they are activated, filled or
 * hidden. The typed fixture runs the same two tests on both list pages, and MenosPage adds a back
 * button that depends on the ratings. The popup fixture wires a tip to a page and the page to the
 * popup, so a shown tip travels through the page before it reaches the texts and the animator.
 * List page tests wire everything while the page is inactive and then toggle the page object,
 * because opening is what triggers the behaviour under test.
 */
#include "ResultsFixture.h"
#include "app/screen/results/MenuScreenResultsMais.h"
#include "app/screen/results/MenuScreenResultsMenos.h"
#include "app/screen/results/MenuScreenResultsTip.h"
#include "app/screen/results/MenuScreenResultsTipPopup.h"
#include "app/support/ScreenFixtures.h"
#include "platform/anim/Animator.h"
#include "platform/ui/widgets/Text.h"

#include <gtest/gtest.h>

namespace {

using Corvane::Quintara::Screen::Results::MenuScreenResultsMais;
using Corvane::Quintara::Screen::Results::MenuScreenResultsMenos;
using Corvane::Quintara::Screen::Results::MenuScreenResultsTip;
using Corvane::Quintara::Screen::Results::MenuScreenResultsTipPopup;

// Counts the activations of the chart object, as the chart's own handler would see them.
class ActivationCounter : public Engine::Behaviour {
public:
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

// The fields are initialised before the constructor body runs, so the page and chart components
// join objects that are still active. The body then switches them off and wires the page, which
// makes the first activation in a test the first one that finds the content and chart set.
template <class Page>
class ListPage : public Testing::ResultsScene {
protected:
    ListPage() {
        pageObject.SetActive(false);
        // The chart's own flag goes off too, so seeing it on later proves that the page switched
        // it on, not just that its parent became active.
        quintara.SetActive(false);
        page.SetContent(content.GetRectTransform());
        page.SetQuintara(&quintara);
        chart.enables = 0; // the objects were built active
    }

    // Order matters from here on: each initialiser uses objects declared above it.
    Engine::GameObject& pageObject = Ui("page");
    Engine::GameObject& content = Ui("Content", &pageObject);
    Engine::GameObject& quintara = Ui("Chart", &pageObject);
    ActivationCounter& chart = quintara.AddComponent<ActivationCounter>();
    Page& page = pageObject.AddComponent<Page>();
};

using ListPages = ::testing::Types<MenuScreenResultsMais, MenuScreenResultsMenos>;
// Each TYPED_TEST below is compiled and run once per page type in the list.
TYPED_TEST_SUITE(ListPage, ListPages);

TYPED_TEST(ListPage, OpensFromTheTopWithItsChartStartedAgainEachTime) {
    // Members need this-> because the base class depends on the template parameter.
    Engine::RectTransform& rect = *this->content.GetRectTransform();
    // The x and z values are non-zero to show that opening resets y alone: (5, 700, 2) becomes (5,
    // 0, 2).
    rect.SetLocalPosition({5.0f, 700.0f, 2.0f});
    this->pageObject.SetActive(true);
    EXPECT_EQ(rect.LocalPosition(), (Engine::Vector3{5.0f, 0.0f, 2.0f}));
    EXPECT_TRUE(this->quintara.ActiveSelf());
    EXPECT_EQ(this->chart.enables, 1);

    rect.SetLocalPosition({5.0f, 300.0f, 2.0f});
    this->pageObject.SetActive(false);
    this->pageObject.SetActive(true);
    EXPECT_EQ(rect.LocalPosition().y, 0.0f);
    EXPECT_EQ(this->chart.enables, 2) << "the chart runs its handler again with its page";
}

// Reset clears the chart's own active flag while the page is open. Closing the page does not bring
// the flag back, but the next opening does, so the handler has run twice by the end: once per
// opening.
TYPED_TEST(ListPage, ResetSwitchesTheChartOffUntilThePageOpensAgain) {
    this->pageObject.SetActive(true);
    this->page.Reset();
    EXPECT_FALSE(this->quintara.ActiveSelf());
    this->pageObject.SetActive(false);
    EXPECT_FALSE(this->quintara.ActiveSelf());
    this->pageObject.SetActive(true);
    EXPECT_TRUE(this->quintara.ActiveSelf());
    EXPECT_EQ(this->chart.enables, 2);
}

class MenosPage : public ListPage<MenuScreenResultsMenos> {
protected:
    // The base constructor has already made the page inactive, so the button is in place before
    // the first opening.
    MenosPage() { page.SetPrevButton(&back); }
    Engine::GameObject& back = Ui("Back", &pageObject);
};

TEST_F(MenosPage, OffersTheWayBackOnlyWhenTheMoreInfluencePageExists) {
    // Both second ratings lie below 0.5, with 0.49 just under the limit, so no stressor belongs on
    // the other page and the button is hidden.
    Choose({{"trânsito", 0.8f, 0.1f}, {"dívidas", 0.8f, 0.49f}});
    pageObject.SetActive(true);
    EXPECT_FALSE(back.ActiveSelf());

    pageObject.SetActive(false);
    // Exactly 0.5 counts as more influence. The log is cleared afterwards so that only the second
    // opening is compared, and trânsito at 0.1 adds no message to it.
    Chosen(1).SetMyInfluence(0.5f);
    log.Clear();
    pageObject.SetActive(true);
    EXPECT_TRUE(back.ActiveSelf());
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"MORE Stressor dívidas - 50%"}));
}

class TipPopup : public Testing::ResultsScene {
protected:
    TipPopup() {
        popup.SetTitle(&title);
        popup.SetDescription(&description);
        popup.SetContent(content.GetRectTransform());
        // The controller gets two states and no transitions, so nothing consumes a trigger and the
        // tests can still read it after Show or Hide. It is moved into the animator and must not
        // be used afterwards.
        Engine::AnimatorController states;
        states.AddState("Hidden");
        states.AddState("Shown", Engine::AnimationClip(0.2f));
        animator.SetController(std::move(states));
        page.SetTipPopup(&popup);
        tip.SetMenuScreenResults(&page);
        tip.SetTitle("Durma melhor");
        tip.SetTip("Deite-se sempre no mesmo horário.");
    }

    Engine::GameObject& pageObject = Ui("page");
    MenuScreenResultsMais& page = pageObject.AddComponent<MenuScreenResultsMais>();
    Engine::GameObject& popupObject = Ui("TipPopup", &pageObject);
    // No setter hands the animator to the popup; it sits on the same object and is added first.
    Engine::Animator& animator = popupObject.AddComponent<Engine::Animator>();
    MenuScreenResultsTipPopup& popup = popupObject.AddComponent<MenuScreenResultsTipPopup>();
    Engine::Text& title = Ui("Title", &popupObject).AddComponent<Engine::Text>();
    Engine::Text& description = Ui("Description", &popupObject).AddComponent<Engine::Text>();
    Engine::GameObject& content = Ui("Content", &popupObject);
    MenuScreenResultsTip& tip = Ui("Tip0", &pageObject).AddComponent<MenuScreenResultsTip>();
};

TEST_F(TipPopup, ATipShowsItsTextsFromTheTopAndSetsIn) {
    // Unlike the list pages, which keep x and z, the popup puts its content back to zero on all
    // three axes.
    content.GetRectTransform()->SetLocalPosition({3.0f, 250.0f, 1.0f});
    tip.ShowTip();
    EXPECT_EQ(title.GetText(), "Durma melhor");
    EXPECT_EQ(description.GetText(), "Deite-se sempre no mesmo horário.");
    EXPECT_EQ(content.GetRectTransform()->LocalPosition(), (Engine::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(animator.IsTriggerSet("In"));
    EXPECT_FALSE(animator.IsTriggerSet("in")) << "the popup's triggers are capitalised, unlike the pages'";
    EXPECT_TRUE(popupObject.ActiveSelf()) << "visibility is left to the animation";
}

TEST_F(TipPopup, ASecondTipReplacesBothTextsAndReturnsTheContentToItsOrigin) {
    tip.ShowTip();
    content.GetRectTransform()->SetLocalPosition({0.0f, 90.0f, 0.0f});
    // Clearing the trigger left by the first tip means that the last check can pass only if the
    // second call sets it again.
    animator.ResetTrigger("In");
    page.ShowTip("Respire", "Inspire em quatro tempos.");
    EXPECT_EQ(title.GetText(), "Respire");
    EXPECT_EQ(description.GetText(), "Inspire em quatro tempos.");
    EXPECT_EQ(content.GetRectTransform()->LocalPosition(), (Engine::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(animator.IsTriggerSet("In"));
}

TEST_F(TipPopup, HideSetsOutAndLeavesTheObjectActive) {
    popup.Hide();
    EXPECT_TRUE(animator.IsTriggerSet("Out"));
    EXPECT_FALSE(animator.IsTriggerSet("In"));
    EXPECT_TRUE(popupObject.ActiveSelf());
}

TEST_F(TipPopup, ATipWithoutItsPageOrAPopupWithoutAnAnimatorDoesNothing) {
    // This tip is never given a page, so its text has nowhere to go and the wired popup's title
    // stays empty.
    MenuScreenResultsTip& orphan = Ui("Tip1").AddComponent<MenuScreenResultsTip>();
    orphan.SetTitle("x");
    orphan.ShowTip();
    EXPECT_EQ(title.GetText(), "");
    // The bare popup has neither texts nor content nor an animator; both calls must return without
    // logging anything.
    auto& bare = Ui("Bare").AddComponent<MenuScreenResultsTipPopup>();
    bare.Show("a", "b");
    bare.Hide();
    EXPECT_TRUE(log.Messages().empty());
}

} // namespace
