/*
 * Builds small pages out of boxes, labels and buttons and checks which layout faults LayoutChecker
 * reports for them. The fixture's helpers add objects to the current page, Faults runs two frames
 * and then checks that page, and the tests compare the messages. The pixels passed along stay
 * plain white throughout, because no test draws into them.
 */
#include "main/LayoutChecker.h"

#include "platform/ui/UiTestScene.h"
#include "platform/ui/drawing/RectMask2D.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"

#include <functional>
#include <gmock/gmock.h>

namespace {

using Corvane::Quintara::Runner::LayoutChecker;
using Engine::GameObject;
using Engine::Vector2;
using testing::HasSubstr;

// A 1080 x 1920 page (one canvas unit a pixel) drawn on white, with pieces placed from its
// bottom-left corner.
class LayoutChecks : public Testing::UiScene {
protected:
    LayoutChecks() {
        InstallFakeFonts();
        ui();
        canvas = &MakeCanvas();
        page = &MakeRect(*canvas, "Page", {0, 0}, {0, 0}, {1080, 1920});
        frame.width = 1080;
        frame.height = 1920;
        frame.rgba.assign(1080u * 1920u * 4u, 255);
    }

    // The position counts from the parent's bottom-left corner: a label at (40,40) in a card at
    // (100,1000) starts at (140,1040) on the page.
    GameObject& Box(GameObject& parent, const char* name, Vector2 at, Vector2 size, Engine::Color color) {
        GameObject& object = MakeRect(parent, name, {0, 0}, {0, 0}, size, at);
        object.AddComponent<Engine::Image>().SetColor(color);
        return object;
    }
    Engine::Text& Label(GameObject& parent, const char* name, Vector2 at, Vector2 size, const char* words,
                        Engine::Color color = {0.2f, 0.2f, 0.2f, 1}) {
        GameObject& object = MakeRect(parent, name, {0, 0}, {0, 0}, size, at);
        auto& text = object.AddComponent<Engine::Text>();
        text.SetText(words);
        text.SetFontSize(40);
        text.SetColor(color);
        return text;
    }
    // The image from Box is what gives the button its hit area, so a test can change that area
    // through the image's raycast padding.
    GameObject& MakeButton(const char* name, Vector2 at, Vector2 size) {
        GameObject& object = Box(*page, name, at, size, {0.3f, 0.2f, 0.6f, 1});
        object.AddComponent<Engine::Button>();
        return object;
    }

    // Objects added since the last call go through two frames before they are judged. The check
    // covers only what lies under the current page.
    std::vector<std::string> Faults() {
        Frames(2);
        return LayoutChecker::Check(*page, frame).faults;
    }

    GameObject* canvas = nullptr;
    GameObject* page = nullptr;
    Engine::FramePixels frame;
};

TEST_F(LayoutChecks, APageWhoseTextsAndControlsStandApartHasNoFault) {
    GameObject& card = Box(*page, "Card", {100, 1000}, {800, 300}, {1, 1, 1, 1});
    Label(card, "Words", {40, 40}, {700, 60}, "Bom dia");
    MakeButton("Next", {100, 100}, {400, 150});
    MakeButton("Back", {560, 100}, {400, 150});
    // The comma runs the frames before the check within one initialiser. Faults would drop the
    // counts, which are needed below.
    const LayoutChecker::Report report = (Frames(2), LayoutChecker::Check(*page, frame));
    EXPECT_THAT(report.faults, testing::IsEmpty());
    // The counts show that the pieces were really examined; an empty fault list alone would also
    // come from a check that found nothing.
    EXPECT_EQ(report.texts, 1);
    EXPECT_EQ(report.targets, 2);
}

// Each case puts one fault on an otherwise clean page and names what the report must say.
TEST_F(LayoutChecks, EachKindOfFaultIsReported) {
    // The builders capture this, not the page, so each one adds to whichever page is current when
    // it is called.
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"covers text Words",
         [this] {
             // The words take up x 100 to 240 and y 1020 to 1060. The chip starts at x 150 and is
             // added later, so it is drawn over them.
             Label(*page, "Words", {100, 1000}, {400, 60}, "Bom dia");
             Box(*page, "Chip", {150, 1010}, {200, 80}, {0.9f, 0.5f, 0.4f, 1});
         }},
        {"text Words (100,1020 140x40) lies partly over Board",
         [this] {
             // The words end at x 240 and the board begins at x 200, so 40 of their 140 px lie on
             // it.
             Box(*page, "Board", {200, 900}, {400, 400}, {0.9f, 0.9f, 1, 1});
             Label(*page, "Words", {100, 1000}, {400, 60}, "Bom dia")
                 .SetHorizontalOverflow(Engine::Text::WrapMode::Overflow);
         }},
        {"text Words lies off the screen",
         [this] {
             // Words 140 px wide that start at x 1000 end at 1140, past the 1080 px page.
             Label(*page, "Words", {1000, 1000}, {400, 60}, "Bom dia");
         }},
        {"text Words spills out of its rect",
         [this] {
             // The rect is 100 px wide and the words need 140. With overflow on they stay on one
             // line and run out at the side.
             Label(*page, "Words", {100, 1000}, {100, 60}, "Bom dia")
                 .SetHorizontalOverflow(Engine::Text::WrapMode::Overflow);
         }},
        {"Next (100,100 400x150) and Back (400,150 400x150) overlap",
         [this] {
             MakeButton("Next", {100, 100}, {400, 150});
             MakeButton("Back", {400, 150}, {400, 150});
         }},
        {"control Next takes presses on 40 x 40 only",
         [this] {
             MakeButton("Next", {100, 100}, {40, 40});
         }},
        {"text Words (40.0 px) has contrast 1.",
         [this] {
             // Grey 0.9 on white comes to about 1.25:1. The expected text stops after the point,
             // so the decimals are left open.
             Label(*page, "Words", {100, 1000}, {400, 60}, "Bom dia", {0.9f, 0.9f, 0.9f, 1});
         }},
    };
    for (const auto& [expected, build] : cases) {
        // The previous page is only switched off, not destroyed. The new one takes its place in
        // the fixture, so one case's fault can't show up in the next.
        page->SetActive(false);
        page = &MakeRect(*canvas, "Page", {0, 0}, {0, 0}, {1080, 1920});
        build();
        const std::vector<std::string> faults = Faults();
        // Exactly one fault is required, so a case also fails when its pieces set off a second
        // kind. The assertion must stop the test here, as faults[0] is read next.
        ASSERT_EQ(faults.size(), 1u) << expected << ": " << testing::PrintToString(faults);
        EXPECT_THAT(faults[0], HasSubstr(expected));
    }
}

TEST_F(LayoutChecks, AHitAreaGrownByPaddingCountsAndAShadeOverThePageIsItsBackground) {
    GameObject& next = MakeButton("Next", {100, 100}, {40, 40});
    // Negative padding grows the area: 5 px on each side turn 40 x 40 into 50 x 50, which is
    // accepted although 40 x 40 is reported above.
    next.GetComponent<Engine::Image>()->SetRaycastPadding({-5, -5, -5, -5});
    // Half-transparent black makes 0.5 grey of the white. The 0.2 grey words reach about 3.2:1 on
    // it, enough for the 3:1 asked from 24 px up. The shade also covers the button, and that must
    // not count as a fault.
    Box(*page, "Shade", {0, 0}, {1080, 1920}, {0, 0, 0, 0.5f});
    Label(*page, "Words", {100, 1000}, {400, 60}, "Bom dia");
    EXPECT_THAT(Faults(), testing::IsEmpty());
}

// What a scroll view has moved out of its viewport waits for a person to scroll to it; inside a
// clip that does not scroll, a cut text is a fault.
TEST_F(LayoutChecks, ScrolledAwayTextIsNotJudgedButAClippedOneIs) {
    GameObject& scroll = MakeRect(*page, "Scroll", {0, 0}, {0, 0}, {1080, 400}, {0, 500});
    scroll.AddComponent<Engine::ScrollRect>();
    GameObject& viewport = MakeRect(scroll, "Viewport", {0, 0}, {0, 0}, {1080, 400});
    viewport.AddComponent<Engine::RectMask2D>();
    // Lies 300 px under the viewport's bottom edge, which is y 200 on the page. It is still on the
    // screen, so only the clip hides it.
    Label(viewport, "Below", {100, -300}, {400, 60}, "Bom dia");
    EXPECT_THAT(Faults(), testing::IsEmpty());

    // The band is 30 px high and the words fill y 20 to 60 of it, so 30 of their 40 px are cut
    // off. The scroll view is still on the page, so the single expected fault also shows that its
    // text stays unreported.
    GameObject& band = MakeRect(*page, "Band", {0, 0}, {0, 0}, {1080, 30}, {0, 1500});
    band.AddComponent<Engine::RectMask2D>();
    Label(band, "Cut", {100, 0}, {400, 60}, "Bom dia");
    EXPECT_THAT(Faults(), testing::ElementsAre(HasSubstr("text Band/Cut is cut by a clip")));
}

} // namespace
