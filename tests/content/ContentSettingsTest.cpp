/*
 * Checks how the settings file becomes a ContentSettings and how link addresses take replacements
 * from environment variables. Tests load the authored file as it is, or edit a copy of its JSON
 * tree and send the copy back through the text parser. Some expected figures, such as the
 * assembly's times, are the authored ones, so a change to the content file can call for a change
 * here. The link tests need no settings file: one works on defaults and a lookup of its own, the
 * other reads the real process environment.
 */
#include "content/ContentSettings.h"

#include "ContentFixture.h"
#include "content/JsonFile.h"

#include <gmock/gmock.h>
#include <map>
#include <nlohmann/json.hpp>

using Corvane::Quintara::Content::ContentSettings;
using Corvane::Quintara::Content::JsonFile;
using Corvane::Quintara::Content::LinkAddresses;
using testing::HasSubstr;

namespace {

// Returns the tree by value, so it outlives the temporary JsonFile and a test can edit its copy
// without touching the next one's.
nlohmann::json AuthoredSettings() {
    return JsonFile::Read(Testing::ContentDirectory() / "settings.json").Root();
}

// The edited tree is written out as text and parsed again, so an edit takes the same way in as
// text from a file. The name passed here is the one the error messages carry, and the test of
// unusable settings looks for it.
ContentSettings FromJson(const nlohmann::json& root) {
    return ContentSettings::FromJson(JsonFile::Parse(root.dump(), "settings.json"));
}

// The map is moved into the closure, so the lookup owns its variables and stays valid after this
// function returns. The std::less<> comparator lets find() take a string_view without building a
// string first.
LinkAddresses::Lookup Environment(std::map<std::string, std::string, std::less<>> variables) {
    return [variables = std::move(variables)](std::string_view name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        // An unset name gives nullopt, while a variable set to an empty string comes back as an
        // empty string. The override test relies on this difference to show that both leave the
        // default in place.
        if (found == variables.end())
            return std::nullopt;
        return found->second;
    };
}

} // namespace

TEST(ContentSettings, AuthoredDefaultsPointAtTheBlogAndTheStore) {
    const ContentSettings settings = ContentSettings::Load(Testing::ContentDirectory() / "settings.json");
    EXPECT_THAT(settings.Links().blogUrl, testing::StartsWith("https://"));
    EXPECT_EQ(settings.Links().storeWebBase, "https://play.google.com");
    // MatchesRegex has to match the whole string: at least two lower-case parts joined by dots. A
    // digit or a capital in the id would fail here.
    EXPECT_THAT(settings.Links().companionAppId, testing::MatchesRegex("[a-z]+(\\.[a-z]+)+"));
    EXPECT_EQ(settings.GetTheme().font, "Open Sans");
    EXPECT_LE(settings.Animation().in.duration, 1.0f);
    EXPECT_LE(settings.Animation().out.duration, 1.0f);
    EXPECT_NE(settings.CategoryColor("INTERNO"), settings.CategoryColor("EXTERNO"));
    // A category nobody defined loads without complaint and is only an error when its colour is
    // asked for. Compare MAU_HABITO below, whose absence already stops the load.
    EXPECT_THAT(Testing::ContentErrorOf([&] { settings.CategoryColor("OUTRO"); }),
                HasSubstr("categories.OUTRO: is missing"));
}

// Authored keys run from 0 to 1 and are rescaled to seconds on loading. With a duration of 0.5 the
// last key's time becomes 1 * 0.5 = 0.5 and a tangent of 1 becomes 1 / 0.5 = 2. Scaling the times
// alone would leave the slopes wrong.
TEST(ContentSettings, CurvesAreStretchedOverThePhaseLength) {
    nlohmann::json root = AuthoredSettings();
    root["animation"]["in"]["duration"] = 0.5;
    root["animation"]["in"]["fade"] = nlohmann::json::parse(
        R"([{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1, "outTangent": 0}])");
    const ContentSettings settings = FromJson(root);
    const auto& fade = settings.Animation().in.fade;
    ASSERT_EQ(fade.Length(), 2u);
    EXPECT_FLOAT_EQ(fade.Keys()[1].time, 0.5f);
    EXPECT_FLOAT_EQ(fade.Keys()[0].outTangent, 2.0f); // per second: twice as steep over half a second
    EXPECT_FLOAT_EQ(fade.Evaluate(0.25f), 0.5f);      // a straight line stays straight
    EXPECT_FLOAT_EQ(fade.Evaluate(0.5f), 1.0f);
}

TEST(ContentSettings, TheAssemblyFliesForHalfASecondEasingInAndOut) {
    const ContentSettings settings = ContentSettings::Load(Testing::ContentDirectory() / "settings.json");
    const auto& assembly = settings.Assembly();
    EXPECT_FLOAT_EQ(assembly.tweenDuration, 0.5f);
    EXPECT_FLOAT_EQ(assembly.delayBetweenTweens, 0.2f);
    EXPECT_FLOAT_EQ(assembly.timeToChangeScreen, 1.0f);
    // This curve is not stretched to seconds as the phase curves are: the flight lasts 0.5 s, yet
    // the curve is half way at 0.5 and arrives at 1.0. It is read by the fraction of the flight.
    const auto& curve = assembly.tweenCurve;
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 0.0f);
    // Below the diagonal early and above it late is what makes the curve ease at both ends; a
    // straight line would give exactly 0.2 and 0.8.
    EXPECT_LT(curve.Evaluate(0.2f), 0.2f) << "leaves slowly";
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    EXPECT_GT(curve.Evaluate(0.8f), 0.8f) << "arrives slowly";
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f);

    nlohmann::json root = AuthoredSettings();
    // Zero is accepted here, unlike the duration of an animation phase, which must be more than 0.
    root["assembly"]["tweenDuration"] = 0;
    EXPECT_EQ(FromJson(root).Assembly().tweenDuration, 0.0f) << "no flight at all is a choice";
}

TEST(ContentSettings, TheChartCurveRunsOverTheElapsedFractionWhateverTheDuration) {
    nlohmann::json root = AuthoredSettings();
    root["chart"]["duration"] = 2.5;
    root["chart"]["curve"] = nlohmann::json::parse(
        R"([{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}])");
    const ContentSettings settings = FromJson(root);
    EXPECT_FLOAT_EQ(settings.Chart().duration, 2.5f);
    // The last key stays at 1 although the chart takes 2.5 s. Code that plays the chart therefore
    // has to divide the elapsed time by the duration, and needs an answer of its own for a
    // duration of 0, which is allowed too.
    EXPECT_FLOAT_EQ(settings.Chart().curve.Keys()[1].time, 1.0f);
    EXPECT_FLOAT_EQ(settings.Chart().curve.Evaluate(0.5f), 0.5f);
    root["chart"]["duration"] = 0;
    EXPECT_FLOAT_EQ(FromJson(root).Chart().duration, 0.0f) << "no growth: the ratings show at once";
}

TEST(ContentSettings, ParsesColoursWithAndWithoutAlpha) {
    const auto opaque = ContentSettings::ParseColor("#FF8000");
    // ASSERT rather than EXPECT, because the lines after it dereference the optional.
    ASSERT_TRUE(opaque);
    EXPECT_EQ(opaque->ToColor32().r, 255);
    EXPECT_EQ(opaque->ToColor32().g, 128);
    EXPECT_EQ(opaque->ToColor32().b, 0);
    EXPECT_EQ(opaque->a, 1.0f);
    const auto translucent = ContentSettings::ParseColor("#00000080");
    ASSERT_TRUE(translucent);
    // Eight digits put the alpha last: 80 in hexadecimal is 128, so the alpha is 128 / 255, about
    // 0.502. With six digits it is 1.
    EXPECT_NEAR(translucent->a, 128.0f / 255.0f, 1e-6f);
    // The list covers a missing '#', too few and too many digits, and letters beyond F. The last
    // two have the right length but hold a sign or a space, which number parsers such as strtol
    // would let through.
    for (const char* bad : {"", "#", "FF8000", "#FF800", "#GG8000", "#FF8000F", "#-F8000", "#FF 000"})
        EXPECT_EQ(ContentSettings::ParseColor(bad), std::nullopt) << bad;
}

TEST(ContentSettings, UnusableSettingsAreErrorsNamingTheField) {
    struct Case {
        // The pointer and the message name the same field in two notations:
        // /animation/in/move/0/time is reported as animation.in.move[0].time.
        const char* pointer;
        nlohmann::json value;
        const char* message;
    };
    // Values just past a limit, such as 301 for a title of at most 300, pin the limit itself. The
    // huge ones tell two errors apart: 1e38 still fits a float and fails the field's own limit,
    // while 1e39 exceeds the largest float, about 3.4e38, and is reported as out of range.
    const Case cases[] = {
        {"/links/blogUrl", "", "links.blogUrl: must not be empty"},
        {"/theme/palette/primary", "violeta", "theme.palette.primary: \"violeta\" is no #RRGGBB"},
        {"/theme/sizes/body", 0, "theme.sizes.body: must be greater than 0"},
        {"/theme/layout/margin", "84", "theme.layout.margin: must be a number"},
        {"/animation/in/duration", 1.5, "animation.in.duration: must be more than 0 and at most 1 second"},
        {"/animation/out/duration", 0, "animation.out.duration: must be more than 0"},
        {"/animation/out/fade", nlohmann::json::array(), "animation.out.fade: needs at least one key"},
        {"/animation/in/move/0/time", 2, "animation.in.move[0].time: must lie between 0 and 1"},
        // Sizes far beyond the 1080 x 1920 canvas would ask the renderer for absurd geometry.
        {"/theme/layout/buttonHeight", 1e6,
         "theme.layout.buttonHeight: must be greater than 0 and at most 1920"},
        {"/theme/layout/footerHeight", 1e30,
         "theme.layout.footerHeight: must be greater than 0 and at most 1920"},
        {"/theme/layout/margin", 1e38, "theme.layout.margin: must be greater than 0 and at most 540"},
        {"/theme/layout/illustrationSize", 2000,
         "theme.layout.illustrationSize: must be greater than 0 and at most 1080"},
        {"/theme/layout/buttonGap", 1e39, "theme.layout.buttonGap: is out of range"},
        {"/theme/sizes/body", 3e9, "theme.sizes.body: must be greater than 0 and at most 300"},
        {"/theme/sizes/title", 301, "theme.sizes.title: must be greater than 0 and at most 300"},
        {"/animation/in/slide", 1e38, "animation.in.slide: must lie between -1920 and 1920"},
        {"/animation/out/slide", -2000, "animation.out.slide: must lie between -1920 and 1920"},
        {"/animation/in/fade/0/value", 1e30, "animation.in.fade[0].value: must lie between -10 and 10"},
        {"/animation/out/move/1/inTangent", -1e38,
         "animation.out.move[1].inTangent: must lie between -1000 and 1000"},
        {"/chart/duration", -0.5, "chart.duration: must lie between 0 and 10 seconds"},
        {"/chart/duration", 60, "chart.duration: must lie between 0 and 10 seconds"},
        {"/chart/curve", nlohmann::json::array(), "chart.curve: needs at least one key"},
        {"/chart/curve/0/value", 1e30, "chart.curve[0].value: must lie between -10 and 10"},
        {"/categories/EXTERNO", "azul", "categories.EXTERNO: \"azul\" is no #RRGGBB"},
        {"/assembly/delayBetweenTweens", -0.2,
         "assembly.delayBetweenTweens: must lie between 0 and 10 seconds"},
        {"/assembly/timeToChangeScreen", 1e30,
         "assembly.timeToChangeScreen: must lie between 0 and 10 seconds"},
        {"/assembly/tweenCurve", nlohmann::json::array(), "assembly.tweenCurve: needs at least one key"},
    };
    for (const Case& c : cases) {
        // A fresh tree for each case, so that one bad value is not still there to trigger the
        // error of the next.
        nlohmann::json root = AuthoredSettings();
        // Writing through a JSON pointer creates an object field that does not exist. A misspelt
        // pointer would therefore leave the real field as it was, and the case would fail for want
        // of an error.
        root[nlohmann::json::json_pointer(c.pointer)] = c.value;
        EXPECT_THAT(Testing::ContentErrorOf([&] { FromJson(root); }),
                    AllOf(HasSubstr("settings.json"), HasSubstr(c.message)))
            << c.pointer;
    }
    nlohmann::json withoutCategory = AuthoredSettings();
    withoutCategory["categories"].erase("MAU_HABITO");
    EXPECT_THAT(Testing::ContentErrorOf([&] { FromJson(withoutCategory); }),
                HasSubstr("categories.MAU_HABITO: is missing"));
    // A missing section is reported under its own name, not under that of the first field inside
    // it.
    nlohmann::json withoutLinks = AuthoredSettings();
    withoutLinks.erase("links");
    EXPECT_THAT(Testing::ContentErrorOf([&] { FromJson(withoutLinks); }), HasSubstr("links: is missing"));
}

TEST(LinkAddresses, EnvironmentVariablesReplaceEachDefault) {
    const LinkAddresses defaults{"https://blog.example/", "https://play.google.com", "br.example.app"};
    struct Case {
        std::map<std::string, std::string, std::less<>> variables;
        LinkAddresses expected;
    };
    // Each case lists the complete expected addresses, so it also shows that the other two were
    // left alone. Only the store base loses its trailing slashes, both of them in the case below;
    // the blog address keeps the one it ends in.
    const Case cases[] = {
        {{}, defaults},
        {{{"QUINTARA_BLOG_URL", "http://127.0.0.1:8080/blog"}},
         {"http://127.0.0.1:8080/blog", "https://play.google.com", "br.example.app"}},
        {{{"QUINTARA_STORE_URL", "http://localhost:9000"}},
         {"https://blog.example/", "http://localhost:9000", "br.example.app"}},
        {{{"QUINTARA_COMPANION_APP_ID", "com.other.app"}},
         {"https://blog.example/", "https://play.google.com", "com.other.app"}},
        // An empty variable is as good as an unset one: it must not blank out a working link.
        {{{"QUINTARA_BLOG_URL", ""}, {"QUINTARA_COMPANION_APP_ID", ""}}, defaults},
        // The page path is joined to the base, so a base ending in '/' loses it.
        {{{"QUINTARA_STORE_URL", "https://store.example//"}},
         {"https://blog.example/", "https://store.example", "br.example.app"}},
        {{{"QUINTARA_UNRELATED", "x"}}, defaults},
    };
    for (const Case& c : cases)
        EXPECT_EQ(defaults.WithOverrides(Environment(c.variables)), c.expected);
}

TEST(LinkAddresses, ProcessEnvironmentReadsSetVariablesOnly) {
    ::setenv("QUINTARA_LINK_TEST_VARIABLE", "https://example.org", 1);
    // The variable belongs to the whole process, so it is removed again before the second check
    // and does not leak into later tests.
    EXPECT_EQ(LinkAddresses::ProcessEnvironment("QUINTARA_LINK_TEST_VARIABLE"), "https://example.org");
    ::unsetenv("QUINTARA_LINK_TEST_VARIABLE");
    EXPECT_EQ(LinkAddresses::ProcessEnvironment("QUINTARA_LINK_TEST_VARIABLE"), std::nullopt);
}

TEST(ContentSettings, ReducedMotionOnlyFadesAndKeepsEveryWait) {
    const ContentSettings authored = ContentSettings::Load(Testing::ContentDirectory() / "settings.json");
    EXPECT_FALSE(authored.ReducedMotion());
    // WithReducedMotion answers a new object and leaves the authored one unchanged, so both can be
    // compared below.
    const ContentSettings reduced = authored.WithReducedMotion();
    EXPECT_TRUE(reduced.ReducedMotion());
    // Each pair holds the reduced phase and the authored one it came from. They are compared at
    // equal fractions, not equal times: if a phase went from 0.4 s to 0.2 s, the fraction 0.25
    // would set the fade at 0.05 s against the old one at 0.1 s.
    for (const auto& [phase, was] : {std::pair{&reduced.Animation().in, &authored.Animation().in},
                                     std::pair{&reduced.Animation().out, &authored.Animation().out}}) {
        EXPECT_EQ(phase->slide, 0.0f);
        EXPECT_LE(phase->duration, 0.2f);
        EXPECT_GT(phase->duration, 0.0f);
        // The fade runs whole within the shorter phase: the same alphas at the same fractions.
        for (const float fraction : {0.0f, 0.25f, 0.5f, 1.0f})
            EXPECT_NEAR(phase->fade.Evaluate(fraction * phase->duration),
                        was->fade.Evaluate(fraction * was->duration), 1e-4f)
                << fraction;
    }
    // Only the flight is switched off. Its duration stays as a wait, so the assembly keeps its
    // timing.
    EXPECT_FALSE(reduced.Assembly().flies);
    EXPECT_TRUE(authored.Assembly().flies);
    EXPECT_EQ(reduced.Assembly().tweenDuration, authored.Assembly().tweenDuration) << "the same waits";
    EXPECT_EQ(reduced.Assembly().delayBetweenTweens, authored.Assembly().delayBetweenTweens);
    EXPECT_EQ(reduced.Chart().duration, 0.0f) << "the chart shows its values at once";
    EXPECT_EQ(reduced.GetTheme().font, authored.GetTheme().font);
}
