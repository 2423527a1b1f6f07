/*
 * Plays through the result pages of the authored scene with known ratings and checks the texts,
 * charts, tips and category circles they show. A test rates five stressors, which also puts the
 * controller on the reduce page, asks for the result screen, and lets enough frames pass for the
 * page and chart animations. It then reads objects by paths relative to the canvas. The chosen
 * stressors are kept in static state of Player, outside the test world, so the fixture clears them
 * when it is destroyed. The last test needs no scene and reads just the texts file.
 */
#include "ContentFixture.h"
#include "RatedStressors.h"
#include "app/MenuController.h"
#include "app/Player.h"
#include "app/screen/results/MenuScreenResultsCirculos.h"
#include "content/PageTexts.h"
#include "content/QuintaraSceneBuilder.h"
#include "platform/device/RecordingUrlOpener.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/drawing/CanvasGroup.h"
#include "platform/ui/drawing/UiSystem.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "support/TestWorld.h"
#include "ui/UIPolygon.h"

#include <cmath>
#include <gmock/gmock.h>
#include <numbers>

namespace {

using Corvane::Quintara::MenuController;
using Corvane::Quintara::Player;
using Corvane::Quintara::Content::PageTexts;
using Corvane::Quintara::Content::QuintaraSceneBuilder;

using Testing::Rating;

// The authored scene with five catalogue stressors chosen and rated, standing on the reduce page
// so that the controller's own result navigation runs from there.
class ResultPages : public Testing::TestWorld {
protected:
    ResultPages() {
        Engine::UiSystem::Install(world);
        // The world owns the opener; this pointer is for reading what was opened and is valid as
        // long as the world keeps the service.
        m_Opener = &static_cast<Engine::RecordingUrlOpener&>(
            world.Provide<Engine::UrlOpener>(std::make_unique<Engine::RecordingUrlOpener>()));
        QuintaraSceneBuilder::Build(world, Testing::ContentDirectory());
        Frames(2);
    }
    // The selection is static and would outlive this world, leaving the next test with stressors
    // from a catalogue that is gone.
    ~ResultPages() override { Player::SetStressorsSelected(std::nullopt); }

    // Needs the built scene, because the keywords are looked up in the catalogue service that the
    // build provides. An unknown keyword fails an ASSERT inside ChooseRated, which leaves that
    // function alone; the page change below still runs.
    void Rate(std::initializer_list<Rating> ratings) {
        Testing::ChooseRated(world, ratings);
        Controller().ChangeScreen(5, false);
        Frames(2);
    }
    // A page change and the chart's whole growth.
    void Settle() { Frames(4 * 60); }

    MenuController& Controller() { return *world.FindObjectOfType<MenuController>(); }
    // The search starts at the first root object, the canvas, so paths leave out "Canvas/". A
    // missing object throws with the full path, which ends the test with a readable message.
    Engine::GameObject& At(std::string_view path) {
        Engine::Transform* found = scene().RootGameObjects().front()->GetTransform().Find(path);
        if (!found)
            throw std::runtime_error("no object at Canvas/" + std::string(path));
        return found->GetGameObject();
    }
    // The argument true includes inactive objects, so the text of a hidden label can be read as
    // well.
    std::string TextAt(std::string_view path) {
        return At(path).GetComponentInChildren<Engine::Text>(true)->GetText();
    }
    // Raises the click directly, without a pointer or a hit test, so it also works on a button
    // that is covered or not shown.
    void Tap(std::string_view path) { At(path).GetComponent<Engine::Button>()->onClick.Raise(); }
    // Copies the first five distances, one per stressor, and leaves out whatever the polygon
    // stores after them. The list must hold at least five.
    std::vector<float> FirstDistances(std::string_view path) {
        const auto& distances = *At(path).GetComponent<Corvane::UI::UIPolygon>()->VerticesDistances();
        return {distances.begin(), distances.begin() + 5};
    }
    // The names come in sibling order, which is also the drawing order.
    std::vector<std::string> ChildNames(std::string_view path) {
        std::vector<std::string> names;
        for (const Engine::Transform* child : At(path).GetTransform().Children())
            names.push_back(child->GetGameObject().Name());
        return names;
    }

    Engine::RecordingUrlOpener* m_Opener = nullptr;
};

// The prefixes end in a slash so that Path can join them to the rest as they are.
constexpr std::string_view Mais = "Screens/ResultsMais/Scroll/Viewport/Content/";
constexpr std::string_view Menos = "Screens/ResultsMenos/Scroll/Viewport/Content/";
constexpr std::string_view Tabs = "Screens/ResultsCirculos/Scroll/Viewport/Content/Tabs/";

std::string Path(std::string_view page, std::string_view rest) {
    return std::string(page) + std::string(rest);
}

// The second number, the person's own influence, decides the class, and one half already counts as
// much: 0.9, 0.5 and 0.7 belong to the more page, 0.2 and 0.0 to the less page. Tests read the
// stressors as numbers 0 to 4 in this order.
const std::initializer_list<Rating> Mixed{{"sono", 0.6f, 0.9f},
                                          {"trânsito", 0.6f, 0.2f},
                                          {"dívidas", 0.5f, 0.5f},
                                          {"família", 0.3f, 0.0f},
                                          {"cafeína", 0.4f, 0.7f}};

TEST_F(ResultPages, TheMorePageListsItsClassDrawsTheRatingsAndPutsThemInWords) {
    Rate(Mixed);
    Controller().ShowResultScreen();
    Settle();
    ASSERT_EQ(Controller().CurrentScreen(), 6);
    EXPECT_EQ(TextAt(Path(Mais, "ListLabel")), "Você pode influenciar bastante: SONO, DÍVIDAS, CAFEÍNA");
    // The influences in reverse, because value i is drawn on corner 4 - i: corner 0 has the last
    // stressor's 0.7 and corner 4 the first one's 0.9. The exact comparison works because the
    // growth has ended and the ratings themselves are stored.
    const std::vector<float> cornerOrder{0.7f, 0.0f, 0.5f, 0.2f, 0.9f};
    EXPECT_EQ(FirstDistances(Path(Mais, "Chart/Fill")), cornerOrder);
    EXPECT_EQ(FirstDistances(Path(Mais, "Chart/Outline")), cornerOrder);
    // A page shows the labels of its own class and hides the others, but the hidden ones still
    // carry their keyword.
    const bool shown[] = {true, false, true, false, true};
    const char* keywords[] = {"SONO", "TRÂNSITO", "DÍVIDAS", "FAMÍLIA", "CAFEÍNA"};
    for (int i = 0; i < 5; ++i) {
        const std::string label = Path(Mais, "Chart/Labels/Label" + std::to_string(i));
        EXPECT_EQ(At(label).ActiveSelf(), shown[i]) << label;
        EXPECT_EQ(TextAt(label), keywords[i]) << label;
    }
    // The summary covers all five stressors, not just this page's class, with the weight first and
    // the influence second: 0.6 and 0.9 become 60% and 90%.
    EXPECT_EQ(TextAt(Path(Mais, "SummaryCard/Summary")),
              "SONO: pesa 60%, sua influência 90%\nTRÂNSITO: pesa 60%, sua influência 20%\n"
              "DÍVIDAS: pesa 50%, sua influência 50%\nFAMÍLIA: pesa 30%, sua influência 0%\n"
              "CAFEÍNA: pesa 40%, sua influência 70%");
    EXPECT_TRUE(At(Path(Mais, "Comments/InfluentComment")).ActiveInHierarchy());
    EXPECT_TRUE(At(Path(Mais, "Comments/MyInfluenceComment")).ActiveInHierarchy());
}

TEST_F(ResultPages, EachChipStandsBesideTheCornerItsValueIsDrawnOnTheFirstAtTheTopThenClockwise) {
    Rate(Mixed);
    Controller().ShowResultScreen();
    Settle();
    const auto& fill = *At(Path(Mais, "Chart/Fill")).GetComponent<Corvane::UI::UIPolygon>();
    const Engine::Vector2 centre = fill.GetRectTransform().WorldRect().Center();
    // atan2 gives -180 to 180 degrees; adding 360 and taking the remainder moves that to 0 to 360.
    // Straight down is -90 and becomes 270.
    const auto degrees = [](Engine::Vector2 v) {
        return std::fmod(std::atan2(v.y, v.x) * 180.0f / std::numbers::pi_v<float> + 360.0f, 360.0f);
    };
    for (int value = 0; value < 5; ++value) {
        // Value i is drawn on corner 4 - i, which points 72 degrees per corner past the rotation
        // and the half turn that puts corner 0 opposite the x axis.
        const float corner =
            std::fmod(72.0f * static_cast<float>(4 - value) + fill.rotation() + 180.0f, 360.0f);
        // The first value belongs at the top, 90 degrees, and the others follow clockwise in steps
        // of 72: 90, 18, 306, 234, 162. For value 0 the corner formula gives 288 + rotation + 180,
        // so the chart has to be turned by -18 degrees or an equal angle.
        const float clockwise = std::fmod(90.0f - 72.0f * static_cast<float>(value) + 360.0f, 360.0f);
        EXPECT_NEAR(corner, clockwise, 0.01f) << "value " << value;
        const std::string label = Path(Mais, "Chart/Labels/Label" + std::to_string(value));
        const Engine::Vector2 chip = At(label).GetRectTransform()->WorldRect().Center();
        // remainder gives the shorter way round, so 359 and 1 degree are 2 apart rather than 358.
        const float off = std::abs(std::remainder(degrees(chip - centre) - corner, 360.0f));
        // Corners are 72 degrees apart, so a chip less than 25 off is still clearly nearer to its
        // own corner than to a neighbour, which would take 36.
        EXPECT_LT(off, 25.0f) << label;
    }
}

TEST_F(ResultPages, TheLessPageShowsTheOtherClassAndItsWayBackOnlyWhenTheMorePageExists) {
    Rate(Mixed);
    Controller().ShowResultScreen();
    Settle();
    Tap("Screens/ResultsMais/Next");
    Settle();
    ASSERT_EQ(Controller().CurrentScreen(), 7);
    EXPECT_EQ(TextAt(Path(Menos, "ListLabel")), "Você tem pouca influência sobre: TRÂNSITO, FAMÍLIA");
    // Both pages draw the same five values; the class changes the list and the labels, not the
    // chart.
    EXPECT_EQ(FirstDistances(Path(Menos, "Chart/Fill")), (std::vector<float>{0.7f, 0.0f, 0.5f, 0.2f, 0.9f}));
    EXPECT_FALSE(At(Path(Menos, "Chart/Labels/Label0")).ActiveSelf());
    EXPECT_TRUE(At(Path(Menos, "Chart/Labels/Label1")).ActiveSelf());
    EXPECT_TRUE(At("Screens/ResultsMenos/Back").ActiveSelf());

    // Equal ratings call for neither comment; all below one half leaves no MAIS page to go back to.
    Rate({{"sono", 0.3f, 0.3f},
          {"trânsito", 0.2f, 0.2f},
          {"dívidas", 0.1f, 0.1f},
          {"família", 0.0f, 0.0f},
          {"cafeína", 0.4f, 0.4f}});
    // With no influence of one half or more, the controller goes straight to screen 7. The scene
    // is the one whose Back button was visible a moment ago, so the page has to hide it again on
    // this visit.
    Controller().ShowResultScreen();
    Settle();
    ASSERT_EQ(Controller().CurrentScreen(), 7);
    EXPECT_FALSE(At("Screens/ResultsMenos/Back").ActiveSelf());
    EXPECT_FALSE(At(Path(Menos, "Comments/InfluentComment")).ActiveSelf());
    EXPECT_FALSE(At(Path(Menos, "Comments/MyInfluenceComment")).ActiveSelf());
}

TEST_F(ResultPages, ATipOpensInThePopupOverThePageAndItsCloseTakesItAway) {
    Rate(Mixed);
    Controller().ShowResultScreen();
    Settle();
    const auto& popup = *At("Screens/ResultsMais/TipPopup").GetComponent<Engine::CanvasGroup>();
    EXPECT_EQ(popup.Alpha(), 0.0f);
    // A transparent popup still lies in front of the page, so it must also let taps through or the
    // page could not be used.
    EXPECT_FALSE(popup.BlocksRaycasts()) << "taps reach the page while the popup is away";
    const PageTexts texts = PageTexts::Load(Testing::ContentDirectory() / "texts.json");
    // Section 1 belongs to Tip1, both counted from zero. The expected words are read from the
    // texts file, so rewording a tip does not break the test.
    const auto& tip = texts.Page("ResultsMais").sections.at(1);

    Tap(Path(Mais, "Tips/Tip1"));
    Frames(60);
    EXPECT_EQ(TextAt("Screens/ResultsMais/TipPopup/Card/Title"), tip.heading);
    EXPECT_EQ(TextAt("Screens/ResultsMais/TipPopup/Card/Scroll/Viewport/Content/Description"), tip.body);
    EXPECT_EQ(popup.Alpha(), 1.0f);
    EXPECT_TRUE(popup.BlocksRaycasts());
    EXPECT_EQ(ChildNames("Screens/ResultsMais").back(), "TipPopup") << "in front of the footer too";

    Tap("Screens/ResultsMais/TipPopup/Card/Close");
    Frames(60);
    EXPECT_EQ(popup.Alpha(), 0.0f);
    EXPECT_FALSE(popup.BlocksRaycasts());
}

TEST_F(ResultPages, TheCirclesSortByCategoryGatherBackOnClosingAndLinkToTheBlog) {
    Rate(Mixed);
    Controller().ShowResultScreen();
    Settle();
    Tap("Screens/ResultsMais/Next");
    Settle();
    Tap("Screens/ResultsMenos/Next");
    Settle();
    ASSERT_EQ(Controller().CurrentScreen(), 8);
    // The number in a name is the stressor's place in the selection, not in its category: sono is
    // 0 and cafeína is 4, and they share this grid.
    EXPECT_THAT(ChildNames(Path(Tabs, "MAU_HABITO/Grid")), testing::ElementsAre("Stressor0", "Stressor4"));
    EXPECT_THAT(ChildNames(Path(Tabs, "EXTERNO/Grid")), testing::ElementsAre("Stressor1", "Stressor2"));
    EXPECT_THAT(ChildNames(Path(Tabs, "RELACAO_INTERPESSOAL/Grid")), testing::ElementsAre("Stressor3"));
    // A category without stressors keeps its empty grid; if the grid were missing, the lookup
    // would throw instead.
    EXPECT_TRUE(ChildNames(Path(Tabs, "INTERNO/Grid")).empty());
    EXPECT_EQ(TextAt(Path(Tabs, "EXTERNO/Grid/Stressor1")), "TRÂNSITO");
    EXPECT_TRUE(At(Path(Tabs, "EXTERNO/Grid/Stressor1")).ActiveInHierarchy());
    EXPECT_EQ(TextAt(Path(Tabs, "EXTERNO/Header/Name")), "Externos");

    Tap("Screens/ResultsCirculos/Blog");
    EXPECT_THAT(m_Opener->Opened(), testing::ElementsAre("https://blog.corvane.com.br/"));

    Tap("Screens/ResultsCirculos/Next");
    // Just two frames, so the circles must already be back in their common parent, in selection
    // order, as the page starts to close.
    Frames(2);
    EXPECT_THAT(ChildNames("Screens/ResultsCirculos/Scroll/Viewport/Content/Stressors"),
                testing::ElementsAre("Stressor0", "Stressor1", "Stressor2", "Stressor3", "Stressor4"))
        << "gathered before the close animation";
}

// A plain test without the fixture, since the texts can be loaded without a scene.
TEST(ResultTexts, EachListPageCarriesAtLeastThreeTipsWithTitleAndText) {
    const PageTexts texts = PageTexts::Load(Testing::ContentDirectory() / "texts.json");
    for (const char* page : {"ResultsMais", "ResultsMenos"}) {
        const auto& sections = texts.Page(page).sections;
        EXPECT_GE(sections.size(), 3u) << page;
        for (const auto& tip : sections) {
            EXPECT_FALSE(tip.heading.empty()) << page;
            // The size is in bytes, so an accented letter in UTF-8 counts as two; the limit is a
            // rough guard against stub texts.
            EXPECT_GT(tip.body.size(), 60u) << page << ": " << tip.heading;
        }
        EXPECT_THAT(texts.Label(page, "chartPattern"), testing::HasSubstr("{0}")) << page;
        // The summary pattern needs all three slots; a translation that drops one would lose a
        // value from the line without any error.
        for (const char* placeholder : {"{0}", "{1}", "{2}"})
            EXPECT_THAT(texts.Label(page, "summaryLine"), testing::HasSubstr(placeholder)) << page;
    }
}

} // namespace
