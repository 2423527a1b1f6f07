/*
 * Builds a small UI scene on a headless app, runs walkthrough scripts against it and checks what
 * the runs report and leave behind. Script text goes through WalkthroughParser into commands,
 * which a WalkthroughExecutor carries out on the fixture's world, app and log; recorder components
 * in the scene turn clicks and drags into log entries that the tests read back. A run gets a new
 * executor, but the scene, its focus, the log and the opened addresses outlive it, so later runs
 * in one test see what earlier ones did.
 */
#include "main/WalkthroughExecutor.h"

#include "main/ScenePathResolver.h"
#include "main/WalkthroughParser.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/scene/RectTransform.h"
#include "platform/sdl/SdlHeadlessApp.h"
#include "platform/ui/drawing/Canvas.h"
#include "platform/ui/drawing/RectMask2D.h"
#include "platform/ui/drawing/Sprite.h"
#include "platform/ui/drawing/UiSystem.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/IBeginDragHandler.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IEndDragHandler.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"
#include "support/TestWorld.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using Corvane::Quintara::Runner::ScenePathResolver;
using Corvane::Quintara::Runner::WalkthroughExecutor;
using Corvane::Quintara::Runner::WalkthroughOutcome;
using Corvane::Quintara::Runner::WalkthroughParser;
using Engine::Vector2;

// Logs "<name> pressed" and opens an address named after its object when its button is clicked.
class ClickRecorder : public Engine::Behaviour {
public:
    void Clicked() {
        Engine::Log::Info(GetGameObject().Name() + " pressed");
        Engine::Application::OpenURL("https://example.com/" + GetGameObject().Name());
    }
};

// Logs where a drag ended.
class DropRecorder : public Engine::Behaviour,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler {
public:
    void OnBeginDrag(const Engine::PointerEventData&) override {}
    void OnDrag(const Engine::PointerEventData&) override { ++steps; }
    // Whole coordinates print without decimals, so a drag that ends at (150, 50) after five OnDrag
    // calls logs "dropped at 150 50 after 5 steps", the text the drag test compares in full.
    void OnEndDrag(const Engine::PointerEventData& data) override {
        Engine::Log::Info(
            fmt::format("dropped at {} {} after {} steps", data.position.x, data.position.y, steps));
    }
    // Counts OnDrag calls over the life of the object. OnBeginDrag does not reset it, so two
    // five-step drags of one pin would log 5 and then 10.
    int steps = 0;
};

// A 200 x 400 screen: Canvas/Panel/{Go, Locked, Covered, Label, Pin/Mark}, Canvas/Cover over Covered,
// Canvas/Drop (the lower-right quarter), Canvas/Hidden (inactive) and Canvas/Viewport, a clipping
// view whose button Canvas/Viewport/Scrolled lies outside it.
class WalkthroughExecutorTest : public Testing::TestWorld {
protected:
    // Creation order matters among siblings: a later one lies in front, which is how Cover hides
    // Covered inside the earlier Panel. In screen pixels from the lower left, Go spans x 20..80
    // and y 300..340, Covered x 20..80 and y 200..240, and Cover x 0..100 and y 180..280, so Go
    // stays free. The tap tests write out points that depend on these numbers.
    WalkthroughExecutorTest() {
        Engine::UiSystem& ui = Engine::UiSystem::Install(world);
        app.SetDrawSource([&ui](std::vector<Engine::DrawCommand>& out) { ui.CollectDrawCommands(out); });
        auto& canvas = Add("Canvas", nullptr, {0, 0}, {0, 0});
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::GraphicRaycaster>();
        scene().CreateGameObject("EventSystem").AddComponent<Engine::EventSystem>();
        auto& panel = Add("Panel", &canvas, {0, 0}, {200, 400});
        AddButton("Go", panel, {20, 300});
        AddButton("Locked", panel, {120, 300}).SetInteractable(false);
        AddButton("Covered", panel, {20, 200});
        auto& label = Add("Label", &panel, {20, 100}, {160, 40});
        label.AddComponent<Engine::Text>().SetText("Olá");
        // Pin carries the drag handlers while its child Mark lies over the whole of it, so a press
        // at Pin's centre lands on Mark and the drag has to reach the handlers on the parent.
        // Pin's own Image gets no sprite, which gives `expect picture` a case with an Image but no
        // picture.
        auto& pin = Add("Pin", &panel, {20, 20}, {40, 40});
        pin.AddComponent<Engine::Image>();
        pin.AddComponent<DropRecorder>();
        auto mark = Engine::Sprite::Create(nullptr);
        mark->SetName("mark");
        Add("Mark", &pin, {0, 0}, {40, 40}).AddComponent<Engine::Image>().SetSprite(std::move(mark));
        Add("Cover", &canvas, {0, 180}, {100, 100}).AddComponent<Engine::Image>();
        Add("Drop", &canvas, {100, 0}, {100, 200});
        Add("Hidden", &canvas, {0, 0}, {10, 10}).SetActive(false);
        // The view spans y 200..240. Scrolled starts 60 above its lower edge, so it spans y
        // 260..300 and is clipped completely. No ScrollRect lies above it, so a tap has no way to
        // bring it into view and must fail.
        auto& viewport = Add("Viewport", &canvas, {120, 200}, {60, 40});
        viewport.AddComponent<Engine::RectMask2D>();
        AddButton("Scrolled", viewport, {0, 60});
        app.StepFrame();
    }

    // The zero pivot and placement make `min` the offset of the object's lower-left corner from
    // its parent's, with y upwards. Covered at {20, 200} with size {60, 40}, in a panel at the
    // origin, has its centre at (20 + 30, 200 + 20) = (50, 220). Without a parent, as for Canvas,
    // `min` and `size` are ignored.
    Engine::GameObject& Add(const char* name, Engine::GameObject* parent, Vector2 min, Vector2 size) {
        auto& object = scene().CreateUiObject(name, parent ? &parent->GetTransform() : nullptr);
        auto* rect = object.GetRectTransform();
        rect->SetPivot({0, 0});
        if (parent)
            rect->Place({0, 0}, {0, 0}, size, min);
        return object;
    }
    // The Image gives a press something to land on, and the ClickRecorder has to sit on the same
    // object because it logs the name of its own object. The Button is returned so that callers
    // can go on to change it, as with SetInteractable.
    Engine::Button& AddButton(const char* name, Engine::GameObject& parent, Vector2 min) {
        auto& object = Add(name, &parent, min, {60, 40});
        object.AddComponent<Engine::Image>();
        auto& button = object.AddComponent<Engine::Button>();
        button.onClick.Subscribe<&ClickRecorder::Clicked>(object.AddComponent<ClickRecorder>());
        return button;
    }

    // A button showing `label` in a child text.
    Engine::Button& AddLabelledButton(const char* name, Engine::GameObject& parent, Vector2 min,
                                      const char* label) {
        Engine::Button& button = AddButton(name, parent, min);
        Add("Text", &button.GetGameObject(), {0, 0}, {60, 40}).AddComponent<Engine::Text>().SetText(label);
        return button;
    }

    // Parses and runs a script in one go. A parse error is recorded with EXPECT_FALSE, as the
    // ASSERT_ macros cannot be used in a function that returns a value, and the run goes on with
    // the commands there are. Each call counts script lines from 1, while the log and the app
    // carry over from the call before.
    WalkthroughOutcome Run(const std::string& source) {
        const auto script = WalkthroughParser::Parse(source);
        EXPECT_FALSE(script.error) << source;
        WalkthroughExecutor executor(world, app, log, shots);
        return executor.Run(script.commands);
    }

    std::filesystem::path shots = std::filesystem::path(testing::TempDir()) / "walkthrough-shots";
    // Built on world, which belongs to the base class and is therefore constructed before this
    // member and destroyed after it. With 60 as the third value, `wait 0.5` takes the 30 frames
    // that the timing test expects.
    Engine::SdlHeadlessApp app{world, {200, 400, 60}};
};

TEST_F(WalkthroughExecutorTest, ExpectationsThatHoldPass) {
    // Panel has no Text of its own, so `expect text Canvas/Panel` is met by the Label below it.
    // The log and address expectations have to follow the tap, since only then is there something
    // to find.
    const auto outcome = Run(R"(
        expect active Canvas/Panel/Go
        expect inactive Canvas/Hidden
        expect text Canvas/Panel "Olá"
        expect interactable Canvas/**/Go
        expect not-interactable Canvas/**/Locked
        tap Canvas/Panel/Go
        expect log "Go pressed"
        expect opened "https://example.com/Go"
        expect picture Canvas/**/Pin/Mark "mark"
        frames 3
    )");
    EXPECT_TRUE(outcome.passed) << outcome.report;
}

TEST_F(WalkthroughExecutorTest, FailuresNameTheLineAndWhatWasFound) {
    // The cases run one after another in the same world. None of them gets as far as pressing a
    // button, and the `expect opened` case depends on that: a successful tap on Go before it would
    // leave an address to find.
    const struct {
        std::string line;
        std::string found;
    } cases[] = {
        {"expect active Canvas/Hidden", "found inactive"},
        {"expect inactive Canvas/Panel", "found active"},
        {"expect active Canvas/Nothing", "no object at Canvas/Nothing"},
        {R"(expect text Canvas/**/Label "Oi")", R"(found "Olá")"},
        {R"(expect text Canvas/Drop "x")", "found no Text"},
        {"expect interactable Canvas/**/Locked", "found not-interactable"},
        {"expect not-interactable Canvas/**/Go", "found interactable"},
        {"expect interactable Canvas/Drop", "found no control"},
        {"expect screen 0", "found no active MenuController"},
        {R"(expect log "never logged")", "found no such log line"},
        {R"(expect opened "https://example.com/Go")", "found no address opened"},
        {R"(expect picture Canvas/**/Mark "pin")", R"(found "mark")"},
        {R"(expect picture Canvas/**/Pin "mark")", "found no picture"},
        {R"(expect picture Canvas/Drop "mark")", "found no Image on Canvas/Drop"},
        {"tap Canvas/Missing", "no object at Canvas/Missing"},
        {"drag Canvas/**/Pin Canvas/Missing 0 0", "no object at Canvas/Missing"},
    };
    for (const auto& [line, found] : cases) {
        const auto outcome = Run("frames 1\n" + line + "\nframes 1");
        EXPECT_FALSE(outcome.passed) << line;
        EXPECT_EQ(outcome.lineNumber, 2) << line;
        EXPECT_EQ(outcome.report.rfind("line 2: " + line + ": ", 0), 0u) << outcome.report;
        EXPECT_NE(outcome.report.find(found), std::string::npos) << outcome.report;
    }
}

TEST_F(WalkthroughExecutorTest, TapsGoThroughTheEventSystem) {
    // A locked control takes the press and does not react.
    EXPECT_TRUE(Run("tap Canvas/Panel/Go\ntap Canvas/Panel/Locked").passed);
    EXPECT_TRUE(log.Contains("Go pressed"));
    EXPECT_FALSE(log.Contains("Locked pressed"));
    EXPECT_TRUE(Run(R"(expect opened "https://example.com/Go")").passed);
}

// A tap fails, before pressing, when what would take the press is not the object or inside it.
TEST_F(WalkthroughExecutorTest, TapsFailWhenTheFrontMostTargetIsAnotherObject) {
    const struct {
        std::string line;
        std::string found;
    } cases[] = {
        {"tap Canvas/Panel/Covered", "the press lands on Canvas/Cover"},
        {"tap Canvas/Viewport/Scrolled", "found nothing that takes a press at its centre"},
        {"tap Canvas/Hidden", "found nothing that takes a press at its centre (the object is inactive)"},
    };
    for (const auto& [line, found] : cases) {
        const auto outcome = Run(line);
        EXPECT_FALSE(outcome.passed) << line;
        EXPECT_EQ(outcome.report, "line 1: " + line + ": " + found);
    }
    EXPECT_FALSE(log.Contains("Covered pressed"));
    EXPECT_FALSE(log.Contains("Scrolled pressed"));
    // The pin's mark covers its centre and lies inside it.
    EXPECT_TRUE(Run("tap Canvas/Panel/Pin").passed);
}

TEST_F(WalkthroughExecutorTest, KeysGoThroughTheEventSystemAndTheTreeIsReadAsItShows) {
    // The delimiter `script` is needed because `(focused)` is followed by a quote, which would end
    // a plain raw literal. The first Tab focuses Go and the second passes over the disabled Locked
    // to Covered, which can take the focus even though it lies behind Cover. Shift+Tab returns to
    // Go, and Return clicks it. AddButton gives its buttons no text, hence the empty names.
    const auto outcome = Run(R"script(
        key Tab
        expect focused Canvas/Panel/Go
        key Tab
        expect focused Canvas/Panel/Covered
        key Shift+Tab
        key Return
        expect log "Go pressed"
        expect described Canvas/Panel/Locked "button \"\" disabled"
        expect described Canvas/Panel/Label "text \"Olá\""
        describe
        expect log "describe Canvas/Panel/Go: button \"\" (focused)"
        expect log "describe Canvas/Panel/Label: text \"Olá\""
    )script");
    EXPECT_TRUE(outcome.passed) << outcome.report;

    // These runs rely on the focus that the first script left on Go, so they must come after it.
    // Pin has an Image but no node in the described tree.
    const struct {
        std::string line;
        std::string found;
    } cases[] = {
        {"expect focused Canvas/Panel/Locked", "found the focus on Canvas/Panel/Go"},
        {"expect focused Canvas/Missing", "no object at Canvas/Missing"},
        {R"(expect described Canvas/Panel/Label "text \"Oi\"")", R"(found "text \"Olá\"")"},
        {R"(expect described Canvas/Panel/Pin "image")", "found no node for it"},
    };
    for (const auto& [line, found] : cases) {
        const auto failed = Run(line);
        EXPECT_FALSE(failed.passed) << line;
        EXPECT_NE(failed.report.find(found), std::string::npos) << failed.report;
    }
}

// `expect no-log` looks where the next `expect log` would and moves nothing.
TEST_F(WalkthroughExecutorTest, ExpectNoLogLooksSinceThePreviousLogExpectation) {
    // Before the first `expect log` the search covers everything logged so far, and `Covered *` is
    // not in it. Matching "Go pressed" moves the starting point past that entry, so `Go *` finds
    // nothing although the click did happen.
    const auto held = Run(R"(
        tap Canvas/Panel/Go
        expect no-log "Covered *"
        expect log "Go pressed"
        expect no-log "Go *"
    )");
    EXPECT_TRUE(held.passed) << held.report;
    // The same button is tapped in all three runs, so the log is cleared to keep an entry of one
    // run from answering an expectation of the next.
    log.Clear();
    const auto outcome = Run(R"(
        tap Canvas/Panel/Go
        expect no-log "G? pressed"
    )");
    EXPECT_FALSE(outcome.passed);
    EXPECT_EQ(outcome.report, R"(line 3: expect no-log "G? pressed": found "Go pressed")");
    log.Clear();
    const auto passedOver = Run(R"(
        tap Canvas/Panel/Go
        expect no-log "Locked*"
        expect log "Go pressed"
    )");
    EXPECT_TRUE(passedOver.passed) << "the line a no-log passed over is still there for expect log";
}

// The fractions count from the lower left: 0.25 x 200 and 0.55 x 400 give (50, 220), and 0.8 x 400
// gives (50, 320), the centre of Go. Unlike `tap`, `tap-at` names no object, so it passes even
// when a cover takes the press.
TEST_F(WalkthroughExecutorTest, TapAtPressesWhateverIsInFrontAtAFractionOfTheScreen) {
    // Covered's centre (50, 220) is under Cover: the cover takes the press, Covered does not react.
    EXPECT_TRUE(Run("tap-at 0.25 0.55\ntap-at 0.25 0.8").passed);
    EXPECT_FALSE(log.Contains("Covered pressed"));
    EXPECT_TRUE(log.Contains("Go pressed"));
}

// Canvas/List: a scroll view over the top 60 pixels of the screen whose content (300 high) holds
// Item0 "Um" at its top and Item1 "Três" 250 below it, out of view.
class TapTextTest : public WalkthroughExecutorTest {
protected:
    TapTextTest() {
        auto& canvas = *ScenePathResolver::Find(world, "Canvas");
        auto& list = Add("List", &canvas, {0, 340}, {200, 60});
        auto& scroll = list.AddComponent<Engine::ScrollRect>();
        auto& viewport = scene().CreateUiObject("Viewport", &list.GetTransform());
        viewport.GetRectTransform()->SetPivot({0.5f, 1.0f});
        viewport.GetRectTransform()->Stretch({0, 0}, {1, 1});
        viewport.AddComponent<Engine::RectMask2D>();
        auto& items = scene().CreateUiObject("Content", &viewport.GetTransform());
        content = items.GetRectTransform();
        // The content hangs from the top edge of the view. At an anchored y of 0 its top part
        // shows, and a larger y moves it up and brings lower items into view.
        content->SetPivot({0.5f, 1.0f});
        content->Stretch({0, 1}, {1, 1});
        content->SetSizeDelta({0, 300});
        scroll.SetViewport(viewport.GetRectTransform());
        scroll.SetContent(content);
        // Placed from the content's bottom-left corner.
        AddLabelledButton("Item0", items, {0, 260}, "Um");
        // Item1 spans 10..50 from the content's bottom, so its lower edge is 290 below the
        // content's top. To bring that edge to the bottom of the 60-high view, the content has to
        // move up by 290 - 60 = 230, the position the scroll test expects.
        AddLabelledButton("Item1", items, {0, 10}, "Três");
        app.StepFrame();
    }
    Engine::RectTransform* content = nullptr;
};

// A press and a release take a frame each; a scroll that had to move shows for one frame first.
TEST_F(TapTextTest, ScrollsTheControlIntoViewThenTapsIt) {
    // Clipped by the view where it is, Item1 is tapped by its path as a person would: scrolled
    // into view first.
    auto frames = world.Clock().FrameCount();
    const auto byPath = Run("tap Canvas/List/**/Item1");
    EXPECT_TRUE(byPath.passed) << byPath.report;
    EXPECT_TRUE(log.Contains("Item1 pressed"));
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 230.0f);
    EXPECT_EQ(world.Clock().FrameCount() - frames, 3);
    // Puts the content back to its top so that the second tap has to scroll again. The frame count
    // is read after the extra StepFrame, which would otherwise count as part of the run.
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0.0f});
    app.StepFrame();
    log.Clear();
    frames = world.Clock().FrameCount();
    const auto outcome = Run(R"(tap-text "Três")");
    EXPECT_TRUE(outcome.passed) << outcome.report;
    EXPECT_TRUE(log.Contains("Item1 pressed"));
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 230.0f) << "its bottom meets the view's bottom";
    EXPECT_EQ(world.Clock().FrameCount() - frames, 3);
    frames = world.Clock().FrameCount();
    EXPECT_TRUE(Run(R"(tap-text "Três")").passed);
    EXPECT_EQ(world.Clock().FrameCount() - frames, 2) << "already in view";
}

TEST_F(TapTextTest, TakesTheFirstActiveControlInHierarchyOrder) {
    // List was added in the constructor and so comes before Later, which makes Item0 the first
    // "Um". Earlier sits in Panel, ahead of Second, but is inactive and must be passed over.
    // Comparing the whole log also shows that nothing else was pressed.
    auto& canvas = *ScenePathResolver::Find(world, "Canvas");
    AddLabelledButton("Later", canvas, {120, 200}, "Um");
    AddLabelledButton("Earlier", *ScenePathResolver::Find(world, "Canvas/Panel"), {120, 250}, "Dois")
        .GetGameObject()
        .SetActive(false);
    AddLabelledButton("Second", canvas, {0, 100}, "Dois");
    // A control that is its own text.
    auto& own = Add("Own", &canvas, {100, 60}, {60, 40});
    own.AddComponent<Engine::Text>().SetText("Sozinho");
    own.AddComponent<Engine::Button>().onClick.Subscribe<&ClickRecorder::Clicked>(
        own.AddComponent<ClickRecorder>());
    app.StepFrame();
    const auto outcome = Run("tap-text \"Um\"\ntap-text \"Dois\"\ntap-text \"Sozinho\"");
    EXPECT_TRUE(outcome.passed) << outcome.report;
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Item0 pressed", "Second pressed", "Own pressed"}));
}

TEST_F(TapTextTest, FailsWhenNoActiveControlShowsExactlyTheText) {
    // Covered gets a matching text and is found by it, so this case fails one step later than the
    // others, at the check of what lies in front.
    Add("Text", ScenePathResolver::Find(world, "Canvas/Panel/Covered"), {0, 0}, {60, 40})
        .AddComponent<Engine::Text>()
        .SetText("Coberto");
    auto& hidden =
        AddLabelledButton("Hidden", *ScenePathResolver::Find(world, "Canvas"), {0, 0}, "Escondido");
    hidden.GetGameObject().SetActive(false);
    auto& quiet = AddLabelledButton("Quiet", *ScenePathResolver::Find(world, "Canvas"), {0, 0}, "Calado");
    quiet.GetGameObject().GetComponentInChildren<Engine::Text>()->GetGameObject().SetActive(false);
    app.StepFrame();
    const struct {
        std::string line;
        std::string found;
    } cases[] = {
        {R"(tap-text "Trê")", R"(found no active control that shows "Trê")"},
        {R"(tap-text "três")", R"(found no active control that shows "três")"},
        {R"(tap-text "Olá")", R"(found no active control that shows "Olá")"}, // a label, no control
        {R"(tap-text "Escondido")", R"(found no active control that shows "Escondido")"},
        {R"(tap-text "Calado")", R"(found no active control that shows "Calado")"},
        {R"(tap-text "Coberto")", "the press lands on Canvas/Cover"},
    };
    for (const auto& [line, found] : cases) {
        const auto outcome = Run(line);
        EXPECT_FALSE(outcome.passed) << line;
        EXPECT_EQ(outcome.report, "line 1: " + line + ": " + found);
    }
    EXPECT_TRUE(log.Messages().empty()) << fmt::format("{}", fmt::join(log.Messages(), "\n"));
}

TEST_F(WalkthroughExecutorTest, LogExpectationsMatchInOrder) {
    Engine::Log::Info("first");
    Engine::Log::Info("second");
    EXPECT_TRUE(Run("expect log \"first\"\nexpect log \"second\"").passed);
    EXPECT_FALSE(Run("expect log \"second\"\nexpect log \"first\"").passed);
}

// `expect log` and `expect log-match` compare whole entries, line feeds included, and share
// one cursor.
TEST_F(WalkthroughExecutorTest, LogPatternsMatchWholeEntriesOnTheSameCursor) {
    // The `*` runs across the line feed. The `?` takes exactly one character, so `Fam?lia` fits
    // "Família" although `í` is two bytes in UTF-8, while `Fam?ilia` asks for one letter too many.
    // Each match uses up an entry, so with three entries logged, three `*` patterns pass and a
    // fourth fails.
    const struct {
        std::string script;
        bool passes;
    } cases[] = {
        {"expect log-match \"* 50%\"\nexpect log \"Searching city:\\nSão Paulo\"\nexpect log-match \"Fam?lia "
         "??%\"",
         true},
        {"expect log-match \"Searching city:*\"", true},
        {"expect log-match \"Searching*Paulo\"", true},
        {"expect log-match \"*\"\nexpect log-match \"*\"\nexpect log-match \"*\"", true},
        {"expect log \"Searching city:\"", false},
        {"expect log-match \"Trabalho 50\"", false},
        {"expect log-match \"Fam?ilia 25%\"", false},
        {"expect log \"Família 25%\"\nexpect log-match \"Trabalho*\"", false},
        {"expect log-match \"*\"\nexpect log-match \"*\"\nexpect log-match \"*\"\nexpect log-match \"*\"",
         false},
    };
    for (const auto& [script, passes] : cases) {
        // A run forgets the lines its matches passed, so each script meets the three anew.
        log.Clear();
        Engine::Log::Info("Trabalho 50%");
        Engine::Log::Info("Searching city:\nSão Paulo");
        Engine::Log::Info("Família 25%");
        EXPECT_EQ(Run(script).passed, passes) << script;
    }
}

TEST_F(WalkthroughExecutorTest, WaitAdvancesGameTimeFrameByFrame) {
    const double start = world.Clock().Time();
    const auto frames = world.Clock().FrameCount();
    EXPECT_TRUE(Run("wait 0.5").passed);
    // The small allowance covers rounding from adding up frame times. Half a second is 30 frames,
    // and `wait 0` adds none, so the 7 frames that follow give 37.
    EXPECT_GE(world.Clock().Time() - start, 0.5 - 1e-6);
    EXPECT_EQ(world.Clock().FrameCount() - frames, 30);
    EXPECT_TRUE(Run("frames 7\nwait 0").passed);
    EXPECT_EQ(world.Clock().FrameCount() - frames, 37);
}

// The fractions are measured from the target's lower-left corner: 100 + 0.5 x 100 = 150 and 0 +
// 0.25 x 200 = 50. The expected text also fixes the number of moves a drag makes.
TEST_F(WalkthroughExecutorTest, DragEndsAtTheTargetFractionInSteps) {
    // The pin's centre is (40, 40); Drop spans x 100..200, y 0..200.
    const auto outcome =
        Run("drag Canvas/Panel/Pin Canvas/Drop 0.5 0.25\nexpect log \"dropped at 150 50 after 5 steps\"");
    EXPECT_TRUE(outcome.passed) << outcome.report << "\n"
                                << fmt::format("{}", fmt::join(log.Messages(), "\n"));
}

// No pointer reaches past the screen: such taps and drags fail before anything is pressed.
TEST_F(WalkthroughExecutorTest, TapsAndDragsOffTheScreenFailBeforePressing) {
    AddButton("Far", *ScenePathResolver::Find(world, "Canvas"), {500, 100});
    app.StepFrame();
    // The parser accepts drag fractions outside 0..1; what is checked is the point they lead to.
    // For Drop, 100 + 5 x 100 = 600 lies beyond the 200-wide screen, and 200 x -1e30 is still a
    // finite -2e+32 that can be reported.
    const struct {
        std::string line;
        std::string found;
    } cases[] = {
        {"tap Canvas/Far", "its centre lies off the 200x400 screen, at 530 120"},
        {"drag Canvas/Panel/Pin Canvas/Drop 5 0.5", "the end lies off the 200x400 screen, at 600 100"},
        {"drag Canvas/Panel/Pin Canvas/Drop 0.5 -1e30", "the end lies off the 200x400 screen, at 150 -2e+32"},
        {"drag Canvas/Far Canvas/Drop 0.5 0.5", "the start lies off the 200x400 screen, at 530 120"},
    };
    for (const auto& [line, found] : cases) {
        const auto outcome = Run(line);
        EXPECT_FALSE(outcome.passed) << line;
        EXPECT_EQ(outcome.report, "line 1: " + line + ": " + found);
    }
    EXPECT_TRUE(log.Messages().empty()) << fmt::format("{}", fmt::join(log.Messages(), "\n"));
}

TEST_F(WalkthroughExecutorTest, ScreenshotsAreWrittenIntoTheFolder) {
    // Removes the folder as well, so the run has to create it, and an image left by an earlier run
    // cannot make the test pass.
    std::filesystem::remove_all(shots);
    EXPECT_TRUE(Run("screenshot first").passed);
    const Engine::SdlSurfacePtr shot(IMG_Load((shots / "first.png").string().c_str()));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 200);
    EXPECT_EQ(shot->h, 400);
}

} // namespace
