/*
 * Checks the texts and comments that the results screen derives from the stressor ratings. The
 * scene tests share one order: build the component on an inactive object, set its pattern and
 * targets, choose stressors, then activate it, which computes the output. Changing a rating
 * afterwards has no effect until the next activation. The pattern filler and the percentage
 * rounding are plain functions and are tested without a scene.
 */
#include "ResultsFixture.h"
#include "app/screen/results/MenuScreenResultsChart.h"
#include "app/screen/results/MenuScreenResultsComments.h"
#include "app/screen/results/MenuScreenResultsSummary.h"
#include "app/screen/results/PatternText.h"
#include "platform/ui/widgets/Text.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using Corvane::Quintara::Screen::Results::InfluenceClass;
using Corvane::Quintara::Screen::Results::MenuScreenResultsChart;
using Corvane::Quintara::Screen::Results::MenuScreenResultsComments;
using Corvane::Quintara::Screen::Results::MenuScreenResultsSummary;
using Corvane::Quintara::Screen::Results::PatternText;

class ResultLabels : public Testing::ResultsScene {
protected:
    // A component of type T on an inactive object with a text below it, wired by `wire`.
    template <class T>
    T& Make(Engine::Text*& text) {
        // The object is switched off before T is added, so T's activation handler waits until the
        // caller has set its fields. The text comes back through the reference parameter, and the
        // caller passes it on to the component.
        Engine::GameObject& object = Ui("block");
        object.SetActive(false);
        text = &Ui("label", &object).AddComponent<Engine::Text>();
        return object.AddComponent<T>();
    }

    // Builds a new chart on each call and returns the text its activation writes, so the stressors
    // must be chosen beforehand. The full stop after the placeholder in the default pattern makes
    // an empty list visible as "Lista: .".
    std::string LabelFor(InfluenceClass type, std::string pattern = "Lista: {0}.") {
        Engine::Text* text = nullptr;
        auto& chart = Make<MenuScreenResultsChart>(text);
        chart.SetPattern(std::move(pattern));
        chart.SetLabel(text);
        chart.SetType(type);
        chart.GetGameObject().SetActive(true);
        return text->GetText();
    }
};

// The name becomes the suffix of the generated test's name, so it must be unique and made of
// letters and digits.
struct LabelCase {
    const char* name;
    std::vector<Testing::Rated> chosen;
    InfluenceClass type;
    const char* expected;
};

class ChartLabel : public ResultLabels, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(ChartLabel, ListsTheKeywordsOfItsClassInCapitalsInSelectionOrder) {
    // Choosing comes first because LabelFor activates the chart, which reads the selection at that
    // moment.
    Choose(GetParam().chosen);
    EXPECT_EQ(LabelFor(GetParam().type), GetParam().expected);
}

// The first rating is 0 throughout, so the second alone decides the class. The limit is tested
// from both sides: 0.5 belongs to the first class and 0.499 to the second. Class 7 is not in the
// enum and lists nobody, even with stressors on both sides of the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChartLabel,
    ::testing::Values(LabelCase{"Nobody", {}, InfluenceClass::MAIOR_INFLUENCIA, "Lista: ."},
                      LabelCase{
                          "NoneQualifies", {{"sono", 0, 0.2f}}, InfluenceClass::MAIOR_INFLUENCIA, "Lista: ."},
                      LabelCase{"AccentsKeptInCapitals",
                                {{"sono", 0, 0.6f}, {"trânsito", 0, 0.5f}, {"dívidas", 0, 1.0f}},
                                InfluenceClass::MAIOR_INFLUENCIA,
                                "Lista: SONO, TRÂNSITO, DÍVIDAS."},
                      LabelCase{"HalfIsMoreInfluence",
                                {{"casal", 0, 0.5f}, {"chefe", 0, 0.499f}},
                                InfluenceClass::MAIOR_INFLUENCIA,
                                "Lista: CASAL."},
                      LabelCase{"HalfIsNotLessInfluence",
                                {{"casal", 0, 0.5f}, {"chefe", 0, 0.499f}},
                                InfluenceClass::MENOR_INFLUENCIA,
                                "Lista: CHEFE."},
                      LabelCase{"UnknownClassListsNobody",
                                {{"casal", 0, 0.5f}, {"chefe", 0, 0.1f}},
                                static_cast<InfluenceClass>(7),
                                "Lista: ."}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(ResultLabels, ChartLabelIsRecomputedOnEveryActivation) {
    Engine::Text* text = nullptr;
    auto& chart = Make<MenuScreenResultsChart>(text);
    chart.SetPattern("{0}");
    chart.SetLabel(text);
    Choose({{"sono", 0, 0.9f}});
    chart.GetGameObject().SetActive(true);
    EXPECT_EQ(text->GetText(), "SONO");
    // At 0.1 the stressor leaves the default class, but neither the change nor the deactivation
    // touches the text. The next activation finds no match and fills "{0}" with an empty list.
    Chosen(0).SetMyInfluence(0.1f);
    chart.GetGameObject().SetActive(false);
    EXPECT_EQ(text->GetText(), "SONO") << "the text stays until the next activation";
    chart.GetGameObject().SetActive(true);
    EXPECT_EQ(text->GetText(), "");
}

TEST(PatternTextFill, ReplacesEveryPlaceholderAndKeepsOtherBraces) {
    EXPECT_EQ(PatternText::Fill("{0} e {0}", {"A"}), "A e A");
    // The number in the braces picks the value by position, so {1} takes SONO although it stands
    // first in the pattern.
    EXPECT_EQ(PatternText::Fill("{1}: {0}%", {"80", "SONO"}), "SONO: 80%");
    // An index beyond the values, a name that is not a number and an unclosed brace all stay as
    // written.
    EXPECT_EQ(PatternText::Fill("{2} {x} {", {"a"}), "{2} {x} {");
    EXPECT_EQ(PatternText::Fill("", {"a"}), "");
}

// A comment is expected as soon as one stressor calls for it: influentShown needs a first rating
// above the second, and myInfluenceShown needs the reverse.
struct CommentCase {
    const char* name;
    std::vector<Testing::Rated> chosen;
    bool influentShown;
    bool myInfluenceShown;
};

class Comments : public ResultLabels, public ::testing::WithParamInterface<CommentCase> {};

TEST_P(Comments, FollowStrictComparisonsOfTheTwoRatings) {
    Engine::GameObject& block = Ui("comments");
    block.SetActive(false);
    // Both comments start with their own flag on, so the cases that expect false prove that the
    // block switched them off.
    Engine::GameObject& influent = Ui("InfluentComment", &block);
    Engine::GameObject& myInfluence = Ui("MyInfluenceComment", &block);
    auto& comments = block.AddComponent<MenuScreenResultsComments>();
    comments.SetInfluentComment(&influent);
    comments.SetMyInfluenceComment(&myInfluence);
    Choose(GetParam().chosen);
    block.SetActive(true);
    EXPECT_EQ(influent.ActiveSelf(), GetParam().influentShown);
    EXPECT_EQ(myInfluence.ActiveSelf(), GetParam().myInfluenceShown);
}

// Equal ratings count for neither side. The pair 0.401 and 0.4 shows that the raw values are
// compared, since both would round to 40%. In the last case a raises one comment, c raises the
// other and b adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Comments,
    ::testing::Values(
        CommentCase{"Nobody", {}, false, false},
        CommentCase{"EqualRatingsShowNeither", {{"a", 0.4f, 0.4f}, {"b", 0.0f, 0.0f}}, false, false},
        CommentCase{"WeighsMore", {{"a", 0.401f, 0.4f}}, true, false},
        CommentCase{"InfluenceMore", {{"a", 0.4f, 0.401f}}, false, true},
        CommentCase{
            "OneOfEachShowsBoth", {{"a", 0.9f, 0.1f}, {"b", 0.5f, 0.5f}, {"c", 0.1f, 0.9f}}, true, true}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(ResultLabels, CommentsShownBeforeAreHiddenWhenTheRatingsNoLongerCallForThem) {
    Engine::GameObject& block = Ui("comments");
    Engine::GameObject& influent = Ui("InfluentComment", &block);
    Engine::GameObject& myInfluence = Ui("MyInfluenceComment", &block);
    block.SetActive(false);
    auto& comments = block.AddComponent<MenuScreenResultsComments>();
    comments.SetInfluentComment(&influent);
    comments.SetMyInfluenceComment(&myInfluence);
    Choose({{"a", 0.9f, 0.1f}});
    block.SetActive(true);
    ASSERT_TRUE(influent.ActiveSelf());
    block.SetActive(false);
    // Both ratings are now 0.9, so neither comment applies. The activation must actively hide the
    // one shown earlier, not merely show those that are due.
    Chosen(0).SetMyInfluence(0.9f);
    block.SetActive(true);
    EXPECT_FALSE(influent.ActiveSelf());
    EXPECT_FALSE(myInfluence.ActiveSelf());
}

TEST_F(ResultLabels, SummaryWritesOneLinePerChosenStressorWithWholePercentages) {
    Engine::Text* text = nullptr;
    auto& summary = Make<MenuScreenResultsSummary>(text);
    // {0} is the keyword in capitals, {1} the first rating and {2} the second, both as
    // percentages.
    summary.SetLinePattern("{0}: pesa {1}%, sua influência {2}%");
    summary.SetLabel(text);
    Choose({{"trânsito", 0.8f, 0.2f}, {"sono", 0.333f, 0.5f}, {"família", 0.0f, 1.0f}});
    summary.GetGameObject().SetActive(true);
    // Lines follow the order of choice and are separated by a newline, with none after the last.
    // The rating 0.333 becomes 33.
    EXPECT_EQ(text->GetText(), "TRÂNSITO: pesa 80%, sua influência 20%\n"
                               "SONO: pesa 33%, sua influência 50%\n"
                               "FAMÍLIA: pesa 0%, sua influência 100%");
}

TEST(SummaryPercent, RoundsToWholePercentsWithinTheRange) {
    EXPECT_EQ(MenuScreenResultsSummary::WholePercent(0.573f), "57");
    EXPECT_EQ(MenuScreenResultsSummary::WholePercent(0.576f), "58");
    // 0.125 is exact in binary, so this is a true tie at 12.5.
    EXPECT_EQ(MenuScreenResultsSummary::WholePercent(0.125f), "12") << "a half goes to the even neighbour";
    EXPECT_EQ(MenuScreenResultsSummary::WholePercent(0.999f), "100");
    EXPECT_EQ(MenuScreenResultsSummary::WholePercent(-0.2f), "0");
    // C++ leaves the conversion of NaN or of an out-of-range float to an integer undefined, so
    // these inputs must be caught before any such conversion.
    EXPECT_EQ(MenuScreenResultsSummary::WholePercent(std::numeric_limits<float>::quiet_NaN()), "0");
    EXPECT_EQ(MenuScreenResultsSummary::WholePercent(1e30f), "100");
}

} // namespace
