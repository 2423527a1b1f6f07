/*
 * Checks how the pentagon chart turns the chosen stressors into labels and into the corner
 * distances of two polygons. Activating the page makes the chart read the selection, write and
 * show or hide its labels, and start a growth that scales the distances frame by frame. Tests
 * therefore choose stressors first, activate the page next and then advance time with Frames.
 * Exact float comparisons work because the checks scale the same values by the same factors as the
 * growth does.
 */
#include "ResultsFixture.h"
#include "app/screen/results/MenuScreenResultsQuintara.h"
#include "app/screen/results/MenuScreenResultsQuintaraDraw.h"
#include "app/support/ScreenFixtures.h"
#include "platform/ui/drawing/Canvas.h"
#include "platform/ui/widgets/Text.h"
#include "ui/UIPolygon.h"

#include <gtest/gtest.h>

namespace {

using Corvane::Quintara::Screen::Results::InfluenceClass;
using Corvane::Quintara::Screen::Results::MenuScreenResultsQuintara;
using Corvane::Quintara::Screen::Results::MenuScreenResultsQuintaraDraw;
using Corvane::UI::UIPolygon;

// Seconds per frame. A quarter is exact in binary, so four frames add up to exactly the one-second
// growth.
constexpr float FourPerSecond = 0.25f;

// Chart/Outline, Chart/Fill and Chart/Labels/Label0..4 as the list pages author them, with a
// one-second linear growth, on an inactive page.
class PentagonChart : public Testing::ResultsScene {
protected:
    // Called from the initialiser of the first field, before any other field exists, so it may use
    // only the base class.
    Engine::GameObject& MakeCanvas() {
        Engine::GameObject& object = Ui("Canvas");
        object.AddComponent<Engine::Canvas>();
        return object;
    }

    PentagonChart() {
        page.SetActive(false);
        // Five sides give six distances: one per corner plus a closing entry that repeats corner
        // 0.
        for (UIPolygon* polygon : {&outline, &fill})
            polygon->DrawPolygon(5);
        draw.SetOutline(&outline);
        draw.SetFill(&fill);
        draw.SetTweenDuration(1.0f);
        draw.SetTweenCurve(Engine::AnimationCurve::Linear(0, 0, 1, 1));
        std::vector<Engine::Handle<Engine::GameObject>> labelObjects;
        Engine::GameObject& labels = Ui("Labels", &chartObject);
        for (int i = 0; i < 5; ++i) {
            Engine::GameObject& label = Ui(("Label" + std::to_string(i)).c_str(), &labels);
            texts.push_back(&Ui("Text", &label).AddComponent<Engine::Text>());
            labelObjects.emplace_back(&label);
        }
        chart.SetStressors(labelObjects);
        chart.SetQuintaraDraw(&draw);
        // Besides running a frame on the inactive page, this leaves 0.25 as the current delta
        // time. The growth's first step uses it when a test activates the page between frames.
        Frames(1, FourPerSecond);
    }

    // Leaves out the sixth, closing entry, which the tests check separately.
    std::vector<float> Corners(const UIPolygon& polygon) const {
        const auto& distances = *polygon.VerticesDistances();
        return {distances.begin(), distances.begin() + 5};
    }
    static std::vector<float> Scaled(std::vector<float> values, float factor) {
        for (float& value : values)
            value *= factor;
        return values;
    }
    // The text sits on a child of the label object, and the chart switches the label itself, hence
    // the step up to the parent. ActiveSelf reads the label's own flag, so the answer does not
    // depend on whether the page is open.
    bool LabelShown(int i) const {
        return texts[static_cast<std::size_t>(i)]
            ->GetGameObject()
            .GetTransform()
            .Parent()
            ->GetGameObject()
            .ActiveSelf();
    }

    // The chart draws the second rating. The first ratings form a different sequence, so reading
    // the wrong one would change the expected corners.
    void ChooseFive() {
        Choose({{"sono", 0.1f, 0.9f},
                {"trânsito", 0.9f, 0.2f},
                {"família", 0.5f, 0.5f},
                {"dívidas", 0.7f, 0.0f},
                {"saúde", 0.3f, 0.7f}});
    }

    Engine::GameObject& canvas = MakeCanvas();
    Engine::GameObject& page = Ui("page", &canvas);
    Engine::GameObject& chartObject = Ui("Chart", &page);
    UIPolygon& fill = Ui("Fill", &chartObject).AddComponent<UIPolygon>();
    UIPolygon& outline = Ui("Outline", &chartObject).AddComponent<UIPolygon>();
    MenuScreenResultsQuintaraDraw& draw = chartObject.AddComponent<MenuScreenResultsQuintaraDraw>();
    MenuScreenResultsQuintara& chart = chartObject.AddComponent<MenuScreenResultsQuintara>();
    std::vector<Engine::Text*> texts;
};

TEST_F(PentagonChart, EndsWithValueIOnCornerNMinusOneMinusIOfBothPolygons) {
    ChooseFive();
    page.SetActive(true);
    // Eight frames make two seconds, twice the growth's duration, so the values are final.
    Frames(8, FourPerSecond);
    // With five values, value i lands on corner 4 - i: sono's 0.9 goes to corner 4 and saúde's 0.7
    // to corner 0.
    const std::vector<float> reversed{0.7f, 0.0f, 0.5f, 0.2f, 0.9f};
    EXPECT_EQ(Corners(outline), reversed);
    EXPECT_EQ(Corners(fill), reversed);
    EXPECT_EQ((*fill.VerticesDistances())[5], 0.7f) << "the mesh closed the outline on corner 0";
}

TEST_F(PentagonChart, ShowsTheKeywordsInCapitalsAndOnlyTheLabelsOfItsClass) {
    ChooseFive();
    // Ratings of 0.9, 0.5 and 0.7 put labels 0, 2 and 4 in the first class; 0.2 and 0.0 put labels
    // 1 and 3 in the second. A value outside the enum matches no label.
    for (const auto& [type, shown] :
         {std::pair{InfluenceClass::MAIOR_INFLUENCIA, std::vector<bool>{1, 0, 1, 0, 1}},
          std::pair{InfluenceClass::MENOR_INFLUENCIA, std::vector<bool>{0, 1, 0, 1, 0}},
          std::pair{static_cast<InfluenceClass>(9), std::vector<bool>{0, 0, 0, 0, 0}}}) {
        // The type changes while the page is closed, so the following activation applies it.
        page.SetActive(false);
        chart.SetType(type);
        page.SetActive(true);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(LabelShown(i), shown[static_cast<std::size_t>(i)]) << "label " << i;
    }
    // No label shows after the last pass, yet the texts remain: hiding a label does not clear its
    // keyword.
    EXPECT_EQ(texts[1]->GetText(), "TRÂNSITO");
    EXPECT_EQ(texts[4]->GetText(), "SAÚDE");
}

TEST_F(PentagonChart, ReopeningAfterNewRatingsShowsTheNewKeywordsAndVisibility) {
    ChooseFive();
    page.SetActive(true);
    ASSERT_FALSE(LabelShown(1));
    page.SetActive(false);
    // Without this the two new stressors would be appended to the five old ones and the first
    // labels would keep their keywords.
    Corvane::Quintara::Player::ClearStressorsSelected();
    Choose({{"chefe", 0, 0.8f}, {"casal", 0, 0.6f}});
    page.SetActive(true);
    EXPECT_EQ(texts[0]->GetText(), "CHEFE");
    EXPECT_EQ(texts[1]->GetText(), "CASAL");
    EXPECT_TRUE(LabelShown(1)) << "a label hidden before shows again";
    EXPECT_EQ(texts[2]->GetText(), "FAMÍLIA") << "labels beyond the selection keep their text";
    Frames(8, FourPerSecond);
    // The missing stressors count as 0 and the chart still works with five values, so 0.8 goes to
    // corner 4 and 0.6 to corner 3, not to corners 1 and 0.
    EXPECT_EQ(Corners(fill), (std::vector<float>{0, 0, 0, 0.6f, 0.8f}))
        << "corners without a stressor stay at the centre";
}

TEST_F(PentagonChart, GrowsInFourFramesAtFourPerSecondThenWritesTheExactValues) {
    ChooseFive();
    const std::vector<float> target{0.7f, 0.0f, 0.5f, 0.2f, 0.9f};
    page.SetActive(true); // the first step already uses the frame's delta time
    // Activation alone has already drawn a quarter of the values; the next three frames reach 0.5,
    // 0.75 and 1.
    EXPECT_EQ(Corners(outline), Scaled(target, 0.25f));
    for (const float factor : {0.5f, 0.75f, 1.0f}) {
        Frames(1, FourPerSecond);
        EXPECT_EQ(Corners(outline), Scaled(target, factor)) << factor;
        EXPECT_EQ(Corners(fill), Scaled(target, factor)) << factor;
    }
    fill.VerticesDistances()->assign(6, 0.0f); // shows whether the next frame writes again
    Frames(1, FourPerSecond);
    EXPECT_EQ(Corners(fill), target) << "one more frame writes the values themselves";
    fill.VerticesDistances()->assign(6, 0.0f);
    // Nothing may overwrite the zeros now. If the growth were still running, these frames would
    // bring the target values back.
    Frames(2, FourPerSecond);
    EXPECT_EQ(Corners(fill), (std::vector<float>(5, 0.0f))) << "and the growth has ended";
}

TEST_F(PentagonChart, TweenEndsTheFrameAfterTheDurationIsReached) {
    auto& probe = Ui("runner").AddComponent<Testing::TaskProbe>();
    // The probe runs the tween on an object of its own, without opening the page. Run goes as far
    // as the first wait, so the first quarter is already written when it returns.
    probe.Run(draw.Tween({0.4f, 0.8f}));
    EXPECT_EQ((*fill.VerticesDistances())[1], 0.4f * 0.25f) << "two values: value 0 on corner 1";
    EXPECT_EQ((*fill.VerticesDistances())[0], 0.8f * 0.25f);
    // These three frames bring the elapsed time to 1, but the task needs one more frame to write
    // the exact values and finish.
    Frames(3, FourPerSecond);
    EXPECT_FALSE(probe.Done());
    Frames(1, FourPerSecond);
    EXPECT_TRUE(probe.Done());
    EXPECT_EQ((*outline.VerticesDistances())[1], 0.4f);
    EXPECT_EQ((*outline.VerticesDistances())[2], 1.0f) << "entries beyond the values are left alone";
}

TEST_F(PentagonChart, ACurveAboveOneDrawsTheValuesThemselvesNeverMore) {
    Engine::AnimationCurve overshoot;
    overshoot.AddKey({0.0f, 0.0f, 0.0f, 0.0f});
    // The curve peaks at 1.6 halfway through and falls to -0.4 at the end, so it leaves the range
    // 0 to 1 on both sides.
    overshoot.AddKey({0.5f, 1.6f, 0.0f, 0.0f});
    overshoot.AddKey({1.0f, -0.4f, 0.0f, 0.0f});
    draw.SetTweenCurve(overshoot);
    ChooseFive();
    page.SetActive(true);     // elapsed 0.25
    Frames(1, FourPerSecond); // elapsed 0.5: the curve is at 1.6
    // The factor 1.6 is limited to 1, so the 0.9 corner stays at 0.9 instead of reaching 1.44.
    EXPECT_EQ(Corners(fill), (std::vector<float>{0.7f, 0.0f, 0.5f, 0.2f, 0.9f}));
    // The check has to come at this frame, since the one after it writes the exact values whatever
    // the curve says.
    Frames(2, FourPerSecond); // elapsed 1: the curve is at -0.4
    EXPECT_EQ(Corners(fill), (std::vector<float>(5, 0.0f))) << "a factor below 0 is clamped to 0";
}

TEST_F(PentagonChart, ADurationOfZeroOrLessWritesTheValuesAtOnce) {
    ChooseFive();
    for (const float duration : {0.0f, -1.0f}) {
        page.SetActive(false);
        draw.SetTweenDuration(duration);
        // No frame is advanced after this, so the full values must be written during the
        // activation itself.
        page.SetActive(true);
        EXPECT_EQ(Corners(outline), (std::vector<float>{0.7f, 0.0f, 0.5f, 0.2f, 0.9f})) << duration;
    }
}

TEST_F(PentagonChart, LeavingThePageStopsTheGrowthAndReturningRestartsItFromTheCentre) {
    ChooseFive();
    page.SetActive(true);
    Frames(1, FourPerSecond);
    const std::vector<float> half = Scaled({0.7f, 0.0f, 0.5f, 0.2f, 0.9f}, 0.5f);
    ASSERT_EQ(Corners(fill), half);
    page.SetActive(false);
    // These four frames add up to a full second, enough to finish the growth if it were still
    // running.
    Frames(4, FourPerSecond);
    EXPECT_EQ(Corners(fill), half) << "the partial values stay";
    page.SetActive(true);
    // A quarter, not three quarters: the elapsed time starts from zero on each opening instead of
    // resuming.
    EXPECT_EQ(Corners(fill), Scaled({0.7f, 0.0f, 0.5f, 0.2f, 0.9f}, 0.25f));
}

} // namespace
