/*
 * Builds the complete menu scene from the content directory inside a test world, then checks the
 * object tree, page flow, links, back keys, focus ring colours and the refusal of broken content.
 * The fixture installs the UI system first; a test then runs the builder and finds objects by
 * slash-separated name paths. Clicks are raised straight on the buttons, and frames are run so
 * that page animations end before the results are read. Tests that need damaged content work on a
 * temporary copy, and a failed build is expected to leave the scene without root objects.
 */
#include "content/QuintaraSceneBuilder.h"

#include "ContentFixture.h"
#include "app/LinkSettings.h"
#include "app/MenuController.h"
#include "app/screen/intro/MenuScreenHowToPlay.h"
#include "app/screen/intro/MenuScreenIntro.h"
#include "content/ContentSettings.h"
#include "content/StressorCatalogue.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/device/RecordingUrlOpener.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/drawing/CanvasGroup.h"
#include "platform/ui/drawing/PictureCodec.h"
#include "platform/ui/drawing/Texture2D.h"
#include "platform/ui/drawing/UiSystem.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/CancelButton.h"
#include "platform/ui/widgets/FocusRing.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "support/FakeTextRasterizer.h"
#include "support/TemporaryFolder.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gmock/gmock.h>
#include <sstream>

using Corvane::Quintara::LinkSettings;
using Corvane::Quintara::MenuController;
using Corvane::Quintara::Content::QuintaraSceneBuilder;
using Corvane::Quintara::Content::StressorCatalogue;
using testing::HasSubstr;

namespace {

// The position is the screen number that the controller uses, so the order matters: Intro is 0,
// Reduce is 5, History is 10. The names are also path segments under Canvas/Screens.
const char* const ScreenNames[] = {"Intro",           "HowToPlay", "Select",      "Pentagon",
                                   "Stress",          "Reduce",    "ResultsMais", "ResultsMenos",
                                   "ResultsCirculos", "Ads",       "History"};

// A file that cannot be opened gives an empty string instead of an error. The caller's search for
// a key then finds nothing, and the replace at that position throws std::out_of_range.
std::string ReadAuthored(const std::string& file) {
    std::ifstream stream(Testing::ContentDirectory() / file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Decodes any bytes into one white pixel: enough to tell a present picture from a missing one.
class OnePixelCodec final : public Engine::PictureCodec {
public:
    // The texture is 1 by 1 whatever size the real picture has, so tests using this codec cannot
    // check picture sizes. Empty input counts as undecodable and gives null.
    std::shared_ptr<Engine::Texture2D> Decode(std::span<const std::uint8_t> bytes) override {
        if (bytes.empty())
            return nullptr;
        return std::make_shared<Engine::Texture2D>(1, 1, std::vector<Engine::Color32>{{255, 255, 255, 255}});
    }
    // Hands the texture a function that makes the pixel rather than the pixel itself, matching the
    // lazy path of the interface. The empty check still happens at once, so a null result is known
    // before the texture is used.
    std::shared_ptr<Engine::Texture2D> DecodeOnFirstUse(std::vector<std::uint8_t> bytes) override {
        if (bytes.empty())
            return nullptr;
        return std::make_shared<Engine::Texture2D>(1, 1, [] {
            return std::vector<Engine::Color32>{{255, 255, 255, 255}};
        });
    }
    // Unlike the two decoders above, this one follows the header: 4 by 3 gives 12 white pixels.
    // Empty input gives an empty list whatever the header says.
    std::vector<Engine::Color32> DecodePixels(std::span<const std::uint8_t> bytes,
                                              const Engine::PictureHeader& header) const override {
        return std::vector<Engine::Color32>(
            bytes.empty() ? 0 : static_cast<std::size_t>(header.width * header.height), {255, 255, 255, 255});
    }
};

// Matches part of a message, so a test can name a file and a reason without repeating the full log
// line.
bool LogMentions(const Engine::CaptureLogSink& log, std::string_view text) {
    for (const std::string& message : log.Messages())
        if (message.find(text) != std::string::npos)
            return true;
    return false;
}

class SceneBuilder : public Testing::TestWorld {
protected:
    // Runs before the test body, so the UI system is already in place when a test builds the
    // scene.
    SceneBuilder() { Engine::UiSystem::Install(world); }

    // The object at a path of names from a root, or none.
    Engine::GameObject* Find(std::string_view path) {
        // Walks down one level per name: the search starts among the scene's roots and goes on
        // among the children of the object just matched.
        Engine::GameObject* found = nullptr;
        std::vector<Engine::GameObject*> level = scene().RootGameObjects();
        std::size_t start = 0;
        // The last segment sets start to size + 1, which ends the loop. For "A/B", of size 3,
        // start goes 0, 2, 4. An empty path is still searched once, for an object with an empty
        // name.
        while (start <= path.size()) {
            // The last segment has no slash after it, so find returns npos and min cuts that down
            // to the path's length.
            const std::size_t end = std::min(path.find('/', start), path.size());
            const std::string_view name = path.substr(start, end - start);
            found = nullptr;
            // There is no early exit, so among siblings of the same name the last one wins.
            for (Engine::GameObject* object : level)
                if (object->Name() == name)
                    found = object;
            if (!found)
                return nullptr;
            // The matched object's children replace the level just searched; keeping the old
            // entries would let a later name match an object higher up.
            level.clear();
            for (Engine::Transform* child : found->GetTransform().Children())
                level.push_back(&child->GetGameObject());
            start = end + 1;
        }
        return found;
    }

    // A reference cannot stand for "none", so a missing button has to leave the test by an
    // exception, which GoogleTest reports as a failure. The expectation before it tells a missing
    // object from an object that has no button.
    Engine::Button& ButtonAt(std::string_view path) {
        Engine::GameObject* object = Find(path);
        EXPECT_NE(object, nullptr) << path;
        Engine::Button* button = object ? object->GetComponent<Engine::Button>() : nullptr;
        if (!button)
            throw std::runtime_error("no button at " + std::string(path));
        return *button;
    }

    // Needs a finished build: the object and its component are dereferenced without a check.
    MenuController& Controller() { return *Find("MenuController")->GetComponent<MenuController>(); }

    // Uses the authored files themselves, so a test that calls this also fails when an edit to the
    // content breaks what it expects.
    void BuildAuthored() { QuintaraSceneBuilder::Build(world, Testing::ContentDirectory()); }
    // A page change: one second of "out", then one second of "in".
    void Change() { Frames(140); }
};

// A copy of the authored content in which one file can be replaced.
class ContentCopy {
public:
    // The folder name is made from the given name, so tests that hold copies at the same time need
    // different names.
    explicit ContentCopy(const std::string& name)
        : m_Folder("quintara-content-" + name), m_Directory(m_Folder / "content") {
        // The recursive option brings subfolders such as art along; without it only the files
        // directly in the content folder would be copied.
        std::filesystem::copy(Testing::ContentDirectory(), m_Directory,
                              std::filesystem::copy_options::recursive);
    }
    const std::filesystem::path& Directory() const { return m_Directory; }
    // Opening the stream truncates the file, so the text replaces the old content completely. The
    // temporary stream is closed at the end of the statement, which puts the text on disk before a
    // build reads it.
    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(m_Directory / file) << text;
    }

private:
    // Must stay declared before m_Directory: members are initialised in declaration order, and the
    // directory path is derived from this folder.
    Testing::TemporaryFolder m_Folder;
    std::filesystem::path m_Directory;
};

} // namespace

TEST_F(SceneBuilder, BuildsTheElevenScreensInFlowOrderWithOnlyTheIntroShown) {
    BuildAuthored();
    Frames(2);
    const auto& screens = Controller().Screens();
    // A fatal check, because the loop below uses the same index for ScreenNames, which has eleven
    // entries; a longer list would read past its end.
    ASSERT_EQ(screens.size(), 11u);
    for (std::size_t index = 0; index < screens.size(); ++index) {
        const std::string path = std::string("Canvas/Screens/") + ScreenNames[index];
        ASSERT_NE(Find(path), nullptr) << path;
        // Compares addresses, so the controller's list must hold these very objects in this order,
        // not just the same number of screens.
        EXPECT_EQ(&screens[index]->GetGameObject(), Find(path)) << path;
        EXPECT_EQ(Find(path)->ActiveSelf(), index == 0) << path;
        EXPECT_NE(Find(path + "/Title"), nullptr) << path;
        EXPECT_EQ(Find(path + "/Background"), nullptr) << path << ": pages fade over the one backdrop";
    }
    // The backdrop is drawn first, behind every page, and never fades with them.
    const Engine::GameObject* backdrop = Find("Canvas/Background");
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->GetTransform().GetSiblingIndex(), 0u);
    EXPECT_EQ(backdrop->GetComponent<Engine::CanvasGroup>(), nullptr);
    EXPECT_NE(Find("EventSystem"), nullptr);
    EXPECT_NE(dynamic_cast<Corvane::Quintara::Screen::MenuScreenIntro*>(screens[0].Get()), nullptr);
    EXPECT_NE(dynamic_cast<Corvane::Quintara::Screen::MenuScreenHowToPlay*>(screens[1].Get()), nullptr);
}

TEST_F(SceneBuilder, EveryScreenAnimatesInAndOutWithOneShortClipPerState) {
    BuildAuthored();
    for (const char* name : ScreenNames) {
        const auto* animator = Find(std::string("Canvas/Screens/") + name)->GetComponent<Engine::Animator>();
        ASSERT_NE(animator, nullptr) << name;
        const Engine::AnimatorController& states = animator->Controller();
        ASSERT_GE(states.StateCount(), 2u) << name;
        // A state without a clip, or with one of zero length or longer than a second, fails here.
        // The frame counts that the other tests wait for a page change rely on that upper limit.
        for (std::size_t state = 0; state < states.StateCount(); ++state) {
            const auto& clip = states.GetState(static_cast<int>(state)).clip;
            ASSERT_TRUE(clip.has_value()) << name << " state " << state;
            EXPECT_GT(clip->Length(), 0.0f);
            EXPECT_LE(clip->Length(), 1.0f);
        }
        const int start = states.DefaultState();
        // The predicate plays the part of the triggers that are set: with just "in" set, the
        // default state must have a way on, and the state it reaches must in turn leave on "out".
        const auto* in = states.TriggerTransition(start, [](std::string_view t) { return t == "in"; });
        // Fatal because the next check follows in->to.
        ASSERT_NE(in, nullptr) << name;
        EXPECT_NE(states.TriggerTransition(in->to, [](std::string_view t) { return t == "out"; }), nullptr)
            << name;
    }
}

TEST_F(SceneBuilder, ReadingPagesScrollTheirContent) {
    BuildAuthored();
    for (const char* page : {"Intro", "HowToPlay", "Ads"}) {
        const std::string scroll = std::string("Canvas/Screens/") + page + "/Scroll";
        ASSERT_NE(Find(scroll), nullptr) << page;
        const auto* scrollRect = Find(scroll)->GetComponent<Engine::ScrollRect>();
        ASSERT_NE(scrollRect, nullptr);
        // The scroll area has to move the object that holds the page's content; a wrong link would
        // leave the page standing still while the user drags.
        EXPECT_EQ(scrollRect->Content(), Find(scroll + "/Viewport/Content")->GetRectTransform());
    }
    // The page script keeps its own reference to the content, apart from the scroll area's, so
    // both are compared with the same object.
    auto* intro = dynamic_cast<Corvane::Quintara::Screen::MenuScreenIntro*>(Controller().Screens()[0].Get());
    EXPECT_EQ(intro->Content().Get(),
              Find("Canvas/Screens/Intro/Scroll/Viewport/Content")->GetRectTransform());
    auto* howTo =
        dynamic_cast<Corvane::Quintara::Screen::MenuScreenHowToPlay*>(Controller().Screens()[1].Get());
    EXPECT_EQ(howTo->Content().Get(),
              Find("Canvas/Screens/HowToPlay/Scroll/Viewport/Content")->GetRectTransform());
}

TEST_F(SceneBuilder, ControlsFollowTheFlow) {
    BuildAuthored();
    Frames(70);
    // The intro's way on resets first, then moves.
    ButtonAt("Canvas/Screens/Intro/Next").onClick.Raise();
    EXPECT_TRUE(log.Contains("RESET!"));
    EXPECT_EQ(Controller().CurrentScreen(), 1);
    Change();
    // The expected numbers are positions in ScreenNames, and a row usually starts on the page
    // where the row before it ended. "ResultsMenos/Next" is the exception: it is raised while
    // screen 8 is current, and 8 must stay current. Raising a click does not depend on its page
    // being shown.
    struct Step {
        // None: the page moves on by itself.
        const char* control;
        int expected;
    };
    // With nothing chosen, no stressor is of more or of less influence.
    const Step steps[] = {
        {"HowToPlay/Back", 0},
        {"Intro/Next", 1},
        {"HowToPlay/Next", 2},
        {"Select/Back", 1},
        {"HowToPlay/Next", 2},
        {"Select/Next", 3},
        {nullptr, 4},
        {"Stress/Back", 2},
        {"Select/Next", 3},
        {nullptr, 4},
        {"Stress/Next", 5},
        {"Reduce/Back", 4},
        {"Stress/Next", 5},
        {"Reduce/Next", 7},
        {"ResultsMenos/Back", 6},
        {"ResultsMais/Next", 8},
        {"ResultsCirculos/Back", 6},
        {"ResultsMais/Next", 8},
        {"ResultsMenos/Next", 8},
        {"ResultsCirculos/Next", 9},
        {"Ads/Back", 8},
        {"ResultsCirculos/Next", 9},
        {"Ads/Restart", 0},
    };
    for (const Step& step : steps) {
        const std::string control = step.control ? step.control : "(by itself)";
        if (step.control)
            ButtonAt("Canvas/Screens/" + control).onClick.Raise();
        else
            Frames(5 * 60); // the assembly's flights and pauses
        // For a tapped control the number is read right after the click, before any frame runs, so
        // the current screen must change at once. The page object is checked after the animations
        // have had time to play.
        EXPECT_EQ(Controller().CurrentScreen(), step.expected) << control;
        Change();
        EXPECT_TRUE(Controller().Screens()[step.expected]->GetGameObject().ActiveSelf()) << control;
    }
}

TEST_F(SceneBuilder, LinksOpenTheAuthoredAddresses) {
    // Provided before the build and before any click, so that opened addresses land in a list the
    // test can read. The world hands back the interface type, which is why it is cast to the
    // recorder further down.
    auto& opener = world.Provide<Engine::UrlOpener>(std::make_unique<Engine::RecordingUrlOpener>());
    BuildAuthored();
    Frames(2);
    ButtonAt("Canvas/Screens/Intro/Blog").onClick.Raise();
    ButtonAt("Canvas/Screens/Ads/Blog").onClick.Raise();
    ButtonAt("Canvas/Screens/Ads/Store").onClick.Raise();
    // The blog address is expected twice because two different pages link to it; the order is that
    // of the clicks.
    const auto& opened = static_cast<Engine::RecordingUrlOpener&>(opener).Opened();
    EXPECT_THAT(opened,
                testing::ElementsAre("https://blog.corvane.com.br/", "https://blog.corvane.com.br/",
                                     "https://play.google.com/store/apps/details?id=br.com.corvane.calmera"));
}

TEST_F(SceneBuilder, ProvidesTheLinksAndKeepsTheCatalogueAlive) {
    BuildAuthored();
    ASSERT_NE(world.Service<LinkSettings>(), nullptr);
    EXPECT_EQ(world.Service<LinkSettings>()->StoreWebBase(), "https://play.google.com");
    ASSERT_NE(world.Service<StressorCatalogue>(), nullptr);
    EXPECT_GE(world.Service<StressorCatalogue>()->Size(), 20u);
}

TEST_F(SceneBuilder, MissingArtIsLoggedAndDrawnPlain) {
    // With this codec a picture that is present decodes to something, so the removed file is the
    // one that ends up without a sprite.
    world.Provide<Engine::PictureCodec>(std::make_unique<OnePixelCodec>());
    const ContentCopy content("missing-art");
    std::filesystem::remove(content.Directory() / "art" / "button.png");
    QuintaraSceneBuilder::Build(world, content.Directory());
    Frames(2);
    EXPECT_TRUE(LogMentions(log, "button.png is missing"));
    // The counter-check: a picture still in the copy must not be mentioned, which rules out a
    // build that reports all art as missing.
    EXPECT_FALSE(LogMentions(log, "background.png"));
    const auto* next = Find("Canvas/Screens/Intro/Next");
    ASSERT_NE(next, nullptr);
    const auto* image = next->GetComponent<Engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_NE(image->GetColor(), Engine::Color::White()); // the button's own colour, plainly drawn
}

TEST_F(SceneBuilder, BrokenContentStopsTheStartBeforeAnyObjectIsBuilt) {
    struct Case {
        std::string file;
        std::string text;
        const char* message;
    };
    const std::string texts = ReadAuthored("texts.json");
    std::string withoutStoreLabel = texts;
    // The searched key is 7 characters long with its quotes. Renaming it keeps the JSON valid, so
    // the build gets past parsing and stops at the missing label instead.
    withoutStoreLabel.replace(withoutStoreLabel.find("\"Store\""), 7, "\"Loja\"");
    // The cases fail for different reasons: text cut off in the middle, a required label gone, a
    // list that is too short, and a required section absent. The expected messages also name the
    // place, so a case that fails for another reason does not pass.
    const Case cases[] = {
        {"texts.json", "{\"pages\": ", "texts.json: is not valid JSON"},
        {"texts.json", withoutStoreLabel, "pages.Ads.controls.Store: is missing"},
        {"stressors.json", "{\"stressors\": []}", "needs at least 5 entries"},
        {"settings.json", "{}", "links: is missing"},
    };
    // A new copy is made for each case, so a file broken in one case is whole again in the next.
    for (const Case& c : cases) {
        const ContentCopy broken("broken");
        broken.Write(c.file, c.text);
        EXPECT_THAT(Testing::ContentErrorOf([&] { QuintaraSceneBuilder::Build(world, broken.Directory()); }),
                    HasSubstr(c.message))
            << c.file;
        // The cases share one world, so an object left behind by one failed build would show up
        // here.
        EXPECT_TRUE(scene().RootGameObjects().empty()) << c.file;
    }
}

// The theme's font family is the one the texts are drawn in; one that is not there stops the
// start with the settings file named, before any object exists.
TEST_F(SceneBuilder, TextsUseTheThemeFontAndAMissingOneStopsTheStart) {
    auto& fonts = static_cast<Testing::FakeTextRasterizer&>(
        world.Provide<Engine::TextRasterizer>(std::make_unique<Testing::FakeTextRasterizer>()));
    // Makes the fake rasterizer report this family as not installed; the name has to equal the
    // theme's font in the authored settings.
    fonts.missingFamily = "Open Sans";
    EXPECT_THAT(Testing::ContentErrorOf([&] { BuildAuthored(); }),
                HasSubstr("settings.json: theme.font: no font family \"Open Sans\" is installed"));
    EXPECT_TRUE(scene().RootGameObjects().empty());

    // The second build runs in the same world as the failed one, so it also shows that a refused
    // start does not stand in the way of a later one.
    fonts.missingFamily.clear();
    BuildAuthored();
    EXPECT_EQ(fonts.usedFamily, "Open Sans");
}

namespace {

// WCAG's relative luminance of an sRGB colour, and the contrast ratio of two.
double Luminance(const Engine::Color& color) {
    // Undoes the sRGB encoding of a channel in the range 0 to 1; the weights below apply to linear
    // light. Near black the curve is a straight line, above the threshold a power. The three
    // weights add up to 1, so white gives 1 and black 0. Alpha is ignored.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

// The lighter colour goes on top, so the order of the arguments does not matter. Black and white
// give 1.05 / 0.05 = 21, equal colours give 1, and the added 0.05 keeps black from dividing by
// zero.
double Contrast(const Engine::Color& a, const Engine::Color& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// Whatever the ring lies on or around (the page, a card, a light or a dark button, an entry), one
// of its two bands stands out from it by 3:1 or more, and the two bands from each other.
TEST_F(SceneBuilder, TheFocusRingStandsOutFromEveryColourOfThePalette) {
    BuildAuthored();
    Engine::GameObject* canvas = Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    Engine::GameObject* ringObject = Find("Canvas/FocusRing");
    ASSERT_NE(ringObject, nullptr);
    // Later siblings are drawn over earlier ones, so the ring must be the canvas's last child or a
    // page could cover it.
    EXPECT_EQ(&canvas->GetTransform().Children().back()->GetGameObject(), ringObject) << "drawn over all";
    const auto& bands = ringObject->GetComponent<Engine::FocusRing>()->GetBands();
    EXPECT_GE(Contrast(bands.outer, bands.inner), 3.0);
    const auto settings =
        Corvane::Quintara::Content::ContentSettings::Load(Testing::ContentDirectory() / "settings.json");
    const auto& palette = settings.GetTheme().palette;
    // The colours are listed by hand, so a colour added to the palette is not checked until it is
    // named here.
    for (const Engine::Color& colour :
         {palette.background, palette.surface, palette.primary, palette.onPrimary, palette.secondary,
          palette.onSecondary, palette.title, palette.text, palette.heading, palette.accent})
        EXPECT_GE(std::max(Contrast(bands.outer, colour), Contrast(bands.inner, colour)), 3.0)
            << colour.r << " " << colour.g << " " << colour.b;
}

TEST_F(SceneBuilder, EveryPageBackAnswersTheBackKeysAndNoOtherPageHasOne) {
    BuildAuthored();
    for (const char* name : ScreenNames) {
        const std::string page = std::string("Canvas/Screens/") + name;
        const auto* cancel = Find(page)->GetComponent<Engine::CancelButton>();
        // Checks both directions: a page with a Back object needs a cancel component tied to that
        // very button, and a page without one must have no cancel component.
        if (Engine::GameObject* back = Find(page + "/Back")) {
            ASSERT_NE(cancel, nullptr) << name;
            EXPECT_EQ(cancel->GetButton(), back->GetComponent<Engine::Button>()) << name;
        } else {
            EXPECT_EQ(cancel, nullptr) << name;
        }
    }
    for (const char* popup :
         {"Canvas/Screens/ResultsMais/TipPopup", "Canvas/Screens/ResultsMenos/TipPopup"}) {
        // The popup has a cancel component of its own, tied to its Close button and separate from
        // the one on the page beneath it.
        const auto* close = Find(popup)->GetComponent<Engine::CancelButton>();
        ASSERT_NE(close, nullptr) << popup;
        EXPECT_EQ(close->GetButton(), &ButtonAt(std::string(popup) + "/Card/Close"));
        EXPECT_FALSE(ButtonAt(std::string(popup) + "/Shade").InTabOrder()) << "the shade only catches taps";
    }
}
