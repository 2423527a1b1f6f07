/*
 * Checks how the circles page hands out five fixed stressor objects among the grids of its
 * category tabs. On activation the object at index i stands for the i-th chosen stressor, takes
 * its keyword and moves to the grid of the first tab with its category; without such a tab it
 * stays in the holding container. Close gathers the objects back before the base animation,
 * whereas plain deactivation does not. Tests call Build first, then Choose, then activate the
 * page, since the sorting happens during activation.
 */
#include "ResultsFixture.h"
#include "app/LinkSettings.h"
#include "app/screen/results/MenuScreenResultsCirculos.h"
#include "app/screen/results/MenuScreenResultsTab.h"
#include "app/support/ScreenFixtures.h"
#include "platform/device/RecordingUrlOpener.h"
#include "platform/ui/widgets/Text.h"

#include <gtest/gtest.h>

namespace {

using Corvane::Quintara::LinkSettings;
using Corvane::Quintara::Screen::Results::MenuScreenResultsCirculos;
using Corvane::Quintara::Screen::Results::MenuScreenResultsTab;

// Tabs/<category>/Grid for the categories asked for, in that order, and Stressors/Stressor0..4
// in the holding container, on an inactive page with a one-clip animator.
class CirclesPage : public Testing::ResultsScene {
protected:
    // Grids are collected in the order of tabCategories, so grids[i] belongs to the i-th category
    // even when one occurs twice.
    void Build(const std::vector<Type>& tabCategories) {
        // Switched off here so that the later activation runs the sorting with tabs, objects and
        // holding container in place.
        pageObject.SetActive(false);
        animator = &Testing::AddScreenAnimator(pageObject, 0.25f);
        std::vector<Engine::Handle<MenuScreenResultsTab>> tabs;
        Engine::GameObject& tabsObject = Ui("Tabs", &pageObject);
        for (const Type category : tabCategories) {
            Engine::GameObject& tabObject = Ui(Stressor::StressTypeName(category).c_str(), &tabsObject);
            auto& tab = tabObject.AddComponent<MenuScreenResultsTab>();
            tab.SetStressType(category);
            tab.SetGrid(&Ui("Grid", &tabObject).GetTransform());
            tabs.emplace_back(&tab);
            grids.push_back(&tab.Grid()->GetGameObject());
        }
        std::vector<Engine::Handle<Engine::GameObject>> stressors;
        for (int i = 0; i < 5; ++i) {
            Engine::GameObject& chip = Ui(("Stressor" + std::to_string(i)).c_str(), &holding);
            // The dash marks a text the page has not written, which lets a test tell untouched
            // objects from filled ones.
            Ui("Label", &chip).AddComponent<Engine::Text>().SetText("-");
            stressors.emplace_back(&chip);
        }
        page.SetTabs(std::move(tabs));
        page.SetStressors(std::move(stressors));
        page.SetStressorsParent(holding.GetRectTransform());
        Frames(1);
    }

    // The names of a container's children, in order.
    static std::vector<std::string> Children(const Engine::GameObject& container) {
        std::vector<std::string> names;
        for (const Engine::Transform* child : container.GetTransform().Children())
            names.push_back(child->GetGameObject().Name());
        return names;
    }
    std::string Keyword(int i) const {
        return page.Stressors()[static_cast<std::size_t>(i)]
            ->GetComponentInChildren<Engine::Text>(true)
            ->GetText();
    }

    // The declaration order matters: the page component and the holding container are both built
    // on pageObject, so it has to come first.
    Engine::GameObject& pageObject = Ui("ResultsCirculos");
    MenuScreenResultsCirculos& page = pageObject.AddComponent<MenuScreenResultsCirculos>();
    Engine::GameObject& holding = Ui("Stressors", &pageObject);
    Engine::Animator* animator = nullptr;
    std::vector<Engine::GameObject*> grids;
};

// trânsito, dívidas and notícias are choices 0, 2 and 4, so the last grid gets exactly Stressor0,
// Stressor2 and Stressor4 in that order. No frame is stepped: the sorting is done when SetActive
// returns.
TEST_F(CirclesPage, SortsTheChosenStressorsIntoTheTabsOfTheirCategoryInSelectionOrder) {
    Build({Type::INTERNO, Type::MAU_HABITO, Type::RELACAO_INTERPESSOAL, Type::EXTERNO});
    Choose({{"trânsito", 0, 0, Type::EXTERNO},
            {"sono", 0, 0, Type::MAU_HABITO},
            {"dívidas", 0, 0, Type::EXTERNO},
            {"família", 0, 0, Type::RELACAO_INTERPESSOAL},
            {"notícias", 0, 0, Type::EXTERNO}});
    pageObject.SetActive(true);
    EXPECT_EQ(Children(*grids[0]), (std::vector<std::string>{}));
    EXPECT_EQ(Children(*grids[1]), (std::vector<std::string>{"Stressor1"}));
    EXPECT_EQ(Children(*grids[2]), (std::vector<std::string>{"Stressor3"}));
    EXPECT_EQ(Children(*grids[3]), (std::vector<std::string>{"Stressor0", "Stressor2", "Stressor4"}));
    EXPECT_TRUE(Children(holding).empty());
    EXPECT_EQ(Keyword(0), "TRÂNSITO");
    EXPECT_EQ(Keyword(4), "NOTÍCIAS");
}

// sono is choice 1 and has no tab, so Stressor1 gets its keyword but does not move. Stressor3 and
// Stressor4 have no chosen stressor and keep both place and text.
TEST_F(CirclesPage, ACategoryWithoutATabStaysInTheHoldingContainerAndOnlyTheFirstOfTwoTabsReceives) {
    Build({Type::EXTERNO, Type::INTERNO, Type::EXTERNO});
    Choose({{"saúde", 0, 0, Type::INTERNO},
            {"sono", 0, 0, Type::MAU_HABITO},
            {"trânsito", 0, 0, Type::EXTERNO}});
    pageObject.SetActive(true);
    EXPECT_EQ(Children(*grids[0]), (std::vector<std::string>{"Stressor2"}));
    EXPECT_EQ(Children(*grids[1]), (std::vector<std::string>{"Stressor0"}));
    EXPECT_TRUE(Children(*grids[2]).empty());
    EXPECT_EQ(Children(holding), (std::vector<std::string>{"Stressor1", "Stressor3", "Stressor4"}));
    EXPECT_EQ(Keyword(1), "SONO");
    EXPECT_EQ(Keyword(3), "-") << "objects beyond the selection keep their texts";
}

TEST_F(CirclesPage, CloseGathersEveryObjectBackInArrayOrderBeforeTheCloseAnimation) {
    Build({Type::INTERNO, Type::MAU_HABITO, Type::RELACAO_INTERPESSOAL, Type::EXTERNO});
    Choose({{"trânsito", 0, 0, Type::EXTERNO},
            {"sono", 0, 0, Type::MAU_HABITO},
            {"saúde", 0, 0, Type::INTERNO}});
    pageObject.SetActive(true);
    Frames(2);
    auto& probe = Ui("runner").AddComponent<Testing::TaskProbe>();
    probe.Run(page.Close());
    // In tab order the grids held Stressor2, Stressor1 and Stressor0, so gathering tab by tab
    // would not give the array order expected here. No frame has passed since Run, so the
    // gathering belongs to the first step of the close.
    EXPECT_EQ(Children(holding),
              (std::vector<std::string>{"Stressor0", "Stressor1", "Stressor2", "Stressor3", "Stressor4"}));
    EXPECT_TRUE(animator->IsTriggerSet("out")) << "the base close runs after the gathering";
    EXPECT_TRUE(pageObject.ActiveSelf());
    Frames(70);
    EXPECT_TRUE(probe.Done());
    EXPECT_FALSE(pageObject.ActiveSelf());
}

TEST_F(CirclesPage, ReopeningSortsTheNewSelectionFromScratch) {
    Build({Type::INTERNO, Type::MAU_HABITO, Type::RELACAO_INTERPESSOAL, Type::EXTERNO});
    Choose({{"trânsito", 0, 0, Type::EXTERNO}, {"sono", 0, 0, Type::MAU_HABITO}});
    pageObject.SetActive(true);
    auto& probe = Ui("runner").AddComponent<Testing::TaskProbe>();
    probe.Run(page.Close());
    Frames(70);
    ASSERT_TRUE(probe.Done());
    // The new selection is made while the page is closed. culpa is now choice 0, so Stressor0,
    // which sat in the last grid before, has to turn up in the first.
    Corvane::Quintara::Player::ClearStressorsSelected();
    Choose({{"culpa", 0, 0, Type::INTERNO}});
    pageObject.SetActive(true);
    EXPECT_EQ(Children(*grids[0]), (std::vector<std::string>{"Stressor0"}));
    EXPECT_TRUE(Children(*grids[1]).empty()) << "no tab keeps a stressor of an earlier assessment";
    EXPECT_TRUE(Children(*grids[3]).empty());
}

TEST_F(CirclesPage, ActivatingAgainWithoutCloseMovesEachObjectToTheEndOfItsTab) {
    Build({Type::EXTERNO});
    Choose({{"trânsito", 0, 0, Type::EXTERNO}, {"dívidas", 0, 0, Type::EXTERNO}});
    pageObject.SetActive(true);
    Engine::GameObject& stranger = Ui("Other", grids[0]);
    stranger.GetTransform().SetParent(&grids[0]->GetTransform());
    ASSERT_EQ(Children(*grids[0]), (std::vector<std::string>{"Stressor0", "Stressor1", "Other"}));
    // Deactivating does not gather, so both objects are still in the grid. Moving Stressor0 to the
    // end gives Stressor1, Other, Stressor0; moving Stressor1 then gives Other, Stressor0,
    // Stressor1.
    pageObject.SetActive(false);
    pageObject.SetActive(true);
    EXPECT_EQ(Children(*grids[0]), (std::vector<std::string>{"Other", "Stressor0", "Stressor1"}));
}

TEST_F(CirclesPage, MovingKeepsTheWorldPositionOfTheObject) {
    Build({Type::EXTERNO});
    // The offset sets the grid apart from the holding container, so a move that kept the local
    // position would shift the object in the world.
    grids[0]->GetTransform().SetLocalPosition({300.0f, -40.0f, 0.0f});
    Choose({{"trânsito", 0, 0, Type::EXTERNO}});
    Engine::Transform& chip = page.Stressors()[0]->GetTransform();
    const Engine::Vector3 before = chip.Position();
    pageObject.SetActive(true);
    EXPECT_EQ(chip.Parent(), &grids[0]->GetTransform());
    EXPECT_EQ(chip.Position(), before);
}

TEST_F(CirclesPage, OpenBlogOpensTheBlogAddress) {
    // An empty list of categories is enough, as opening the blog needs neither tabs nor a
    // selection.
    Build({});
    auto& opener = world.Provide<Engine::UrlOpener>(std::make_unique<Engine::RecordingUrlOpener>());
    world.Provide<LinkSettings>(
        std::make_unique<LinkSettings>("https://blog.corvane.test/", "https://play.google.com", "x.y"));
    page.OpenBlog();
    EXPECT_EQ(static_cast<Engine::RecordingUrlOpener&>(opener).Opened(),
              (std::vector<std::string>{"https://blog.corvane.test/"}));
}

} // namespace
