/*
 * Checks the colour pairs the pages put text on against a contrast of 4.5:1, then checks the
 * contrast measure on pairs with known answers. TextStyles reads the colours from a loaded
 * ContentSettings, and the first test runs ColorContrast::Ratio over the list it returns. The
 * second test uses no settings, so its result doesn't depend on the authored theme.
 */
#include "ContentFixture.h"
#include "content/ContentSettings.h"
#include "platform/core/ColorContrast.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Corvane::Quintara::Content::ContentSettings;
using Corvane::Quintara::Content::Theme;

namespace {

// Every text the pages draw, as its colour on the ground it is drawn on. The reference sizes are
// what a 320 px wide phone shows them at (0.296 of the reference), all under 24 px there, so each
// needs 4.5:1.
struct TextOnGround {
    std::string what;
    Engine::Color text;
    Engine::Color ground;
};

// A pair is tested only if it is listed here, so a text drawn in a new colour or on a new ground
// needs its own entry.
std::vector<TextOnGround> TextStyles(const ContentSettings& settings) {
    const Theme::Palette& p = settings.GetTheme().palette;
    std::vector<TextOnGround> styles{
        {"title on the page", p.title, p.background},
        {"lead and heading on the page", p.heading, p.background},
        {"body on the page", p.text, p.background},
        {"body on a card", p.text, p.surface},
        {"heading on a card", p.heading, p.surface},
        {"title on a card", p.title, p.surface},
        {"primary button's label", p.onPrimary, p.primary},
        {"secondary button's label, preview chips", p.onSecondary, p.secondary},
        {"link button's label, chosen entry", p.primary, p.surface},
        {"pin labels, more-influence chart chips", p.onPrimary, p.primary},
        {"less-influence chart chips", p.onPrimary, p.accent},
        {"less-influence list label on the page", p.accent, p.background},
        {"less-influence tip hint on a card", p.accent, p.surface},
    };
    // These strings are the keys CategoryColor is asked for. Each heading is measured on the card
    // surface, not on the page.
    for (const char* category : {"INTERNO", "MAU_HABITO", "RELACAO_INTERPESSOAL", "EXTERNO"})
        styles.push_back(
            {std::string("circles heading ") + category, settings.CategoryColor(category), p.surface});
    return styles;
}

TEST(ThemeContrast, EveryTextStyleOfTheAuthoredThemeReadsAtFourAndAHalfToOne) {
    const ContentSettings settings = ContentSettings::Load(Testing::ContentDirectory() / "settings.json");
    for (const TextOnGround& style : TextStyles(settings))
        EXPECT_GE(Engine::ColorContrast::Ratio(style.text, style.ground), 4.5f) << style.what;
}

// The measure itself, on pairs whose ratios are known.
TEST(ThemeContrast, RatioFollowsTheRelativeLuminanceFormula) {
    struct Case {
        Engine::Color a, b;
        float ratio;
    };
    // Black on white is (1 + 0.05) / (0 + 0.05) = 21, the largest ratio, and equal colours give 1,
    // the smallest. The grey is 119/255, which lands just under 4.5.
    for (const Case c : {Case{{0, 0, 0, 1}, {1, 1, 1, 1}, 21.0f}, Case{{1, 1, 1, 1}, {1, 1, 1, 1}, 1.0f},
                         Case{{0.4666667f, 0.4666667f, 0.4666667f, 1}, {1, 1, 1, 1}, 4.48f},
                         Case{{1, 0, 0, 1}, {1, 1, 1, 1}, 4.0f}})
        EXPECT_NEAR(Engine::ColorContrast::Ratio(c.a, c.b), c.ratio, 0.01f);
    // The limit belongs to the larger size: exactly 24 px already needs only 3:1.
    EXPECT_EQ(Engine::ColorContrast::RequiredRatio(23.9f), 4.5f);
    EXPECT_EQ(Engine::ColorContrast::RequiredRatio(24.0f), 3.0f);
    const Engine::Color half = Engine::ColorContrast::Over({0, 0, 0, 0.5f}, {1, 1, 1, 1});
    EXPECT_NEAR(half.r, 0.5f, 1e-6f);
}

} // namespace
