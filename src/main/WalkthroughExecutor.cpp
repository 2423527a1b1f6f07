/*
 * Runs a script of commands as nested coroutines that pause whenever they need the app to draw a
 * frame. Begin starts RunCommands, which pulls a command, awaits Execute and stops at the first
 * one that ends with a non-empty string; an empty string means the command held. Step is the one
 * place that waits for a frame, and Resume continues from there through the state kept in m_Pause.
 * Run drives that loop itself, while a host with its own loop calls Begin and Resume. Expectations
 * read the scene or the log at once, without letting a frame pass.
 */
#include "main/WalkthroughExecutor.h"

#include "app/MenuController.h"
#include "app/history/ResultCard.h"
#include "main/GlobPattern.h"
#include "main/LayoutChecker.h"
#include "main/ScenePathResolver.h"
#include "main/TextControlFinder.h"
#include "platform/core/CaptureLogSink.h"
#include "platform/core/Log.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/QuotedText.h"
#include "platform/core/TerminalText.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/World.h"
#include "platform/sdl/ScriptableApp.h"
#include "platform/ui/drawing/Sprite.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/Accessibility.h"
#include "platform/ui/widgets/AccessibilityTree.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Selectable.h"
#include "platform/ui/widgets/Text.h"
#include "ui/UIPolygon.h"

#include <algorithm>
#include <fmt/format.h>
#include <iterator>
#include <sstream>

namespace Corvane::Quintara::Runner {

namespace {

using Engine::QuotedText;
using Engine::TerminalText;

using Kind = WalkthroughCommand::Kind;
using PointerType = Engine::PointerEvent::Type;

// A drag takes seven frames: one for the press, five for the moves and one for the release.
constexpr int DragSteps = 5;
// Waits end on the first frame at or past their time; a hair of slack absorbs float steps.
constexpr double TimeSlack = 1e-9;

std::string NoObject(const std::string& path) {
    return "no object at " + TerminalText::Excerpt(path);
}

// A person presses inside the screen only; a point past it (a script's slip, or fractions far
// out) would drive the scene where no pointer can.
std::string OffScreen(std::string_view what, Engine::Vector2 point) {
    const auto width = static_cast<float>(Engine::Screen::width());
    const auto height = static_cast<float>(Engine::Screen::height());
    // The edges count as inside: on a screen 800 wide, x = 800 passes and x = 800.5 is reported.
    if (point.x >= 0.0f && point.x <= width && point.y >= 0.0f && point.y <= height)
        return {};
    return fmt::format("{} lies off the {}x{} screen, at {} {}", what, width, height, point.x, point.y);
}

// Climbs from the candidate through its parents, itself included, so the label within a button
// counts as the button. The parent of the object does not count as the object.
bool IsSelfOrInside(const Engine::GameObject& candidate, const Engine::GameObject& object) {
    for (const Engine::Transform* at = &candidate.GetTransform(); at; at = at->Parent())
        if (&at->GetGameObject() == &object)
            return true;
    return false;
}

} // namespace

// The world, the app and the log are held by reference and must outlive the executor. The folder
// is not touched here; ShotFile makes it when a picture is first asked for.
WalkthroughExecutor::WalkthroughExecutor(Engine::World& world, Engine::ScriptableApp& app,
                                         Engine::CaptureLogSink& log,
                                         std::filesystem::path screenshotDirectory)
    : m_World(world), m_App(app), m_Log(log), m_ScreenshotDirectory(std::move(screenshotDirectory)) {
    m_Log.SetCapacity(ReachableLogLines);
}

// Begin already runs the script up to its first frame, so a script that needs none finishes
// without stepping the app. When StepFrame returns false, Resume still has to be called: the
// waiting command then fails with that reason, which finishes the script and ends the loop.
WalkthroughOutcome WalkthroughExecutor::Run(const CommandSource& next) {
    Begin(next);
    while (!Finished())
        Resume(m_App.StepFrame());
    return m_Outcome;
}

// The source and a fresh outcome must be in place before Start, because the script may run through
// several commands, or to its end, inside that call. An empty script keeps the default outcome,
// which is a pass.
void WalkthroughExecutor::Begin(CommandSource next) {
    m_Next = std::move(next);
    m_Outcome = {};
    m_Script.emplace(RunCommands());
    m_Script->Start(m_Pause);
}

void WalkthroughExecutor::Resume(bool frameRan) {
    if (Finished() || !m_Pause.resumePoint)
        return;
    // Set before resuming, since the awaiting Step reads it to tell a drawn frame from a stopped
    // app.
    m_Pause.frameRan = frameRan;
    // The resume point is emptied before the script continues, not after: the script may pause
    // again inside this call and leave a new point, which a later reset would wipe out. Emptying
    // it also keeps one pause from being resumed twice.
    std::exchange(m_Pause.resumePoint, {}).resume();
}

WalkthroughStep WalkthroughExecutor::RunCommands() {
    for (;;) {
        // The command is pulled when the one before it has ended, and it lives in this coroutine's
        // frame. The steps below take it by reference and may pause for many frames, so it has to
        // stay here until Execute is done.
        const std::optional<WalkthroughCommand> command = m_Next();
        if (!command)
            break;
        std::string found = co_await Execute(*command);
        if (!found.empty()) {
            // Written just before the script ends, so the outcome is complete once Finished()
            // turns true. Later commands are not pulled from the source.
            m_Outcome = {false, command->lineNumber,
                         fmt::format("line {}: {}: {}", command->lineNumber, command->source, found)};
            co_return found;
        }
    }
    co_return std::string{};
}

// The lambda refers to the local iterator and the caller's vector. That holds because Run does not
// return before the script has finished; handing such a lambda to Begin would leave it with
// dangling references.
WalkthroughOutcome WalkthroughExecutor::Run(const std::vector<WalkthroughCommand>& commands) {
    auto at = commands.begin();
    return Run([&]() -> std::optional<WalkthroughCommand> {
        return at == commands.end() ? std::nullopt : std::optional(*at++);
    });
}

// Commands that are awaited here may let frames pass; the rest answer within the current frame, so
// a row of expectations sees one and the same state. A command whose effect needs a frame to show
// must be followed by a wait or a frame count in the script.
WalkthroughStep WalkthroughExecutor::Execute(const WalkthroughCommand& command) {
    switch (command.kind) {
    case Kind::Frames:
        co_return co_await Frames(command.count);
    case Kind::Wait:
        co_return co_await Wait(command.seconds);
    case Kind::Tap:
        co_return co_await Tap(command);
    case Kind::TapAt:
        co_return co_await TapAt(command);
    case Kind::TapText:
        co_return co_await TapText(command);
    case Kind::Drag:
        co_return co_await Drag(command);
    case Kind::ExpectActive:
        co_return ExpectActive(command, true);
    case Kind::ExpectInactive:
        co_return ExpectActive(command, false);
    case Kind::ExpectText:
        co_return ExpectText(command);
    case Kind::ExpectInteractable:
        co_return ExpectInteractable(command, true);
    case Kind::ExpectNotInteractable:
        co_return ExpectInteractable(command, false);
    case Kind::ExpectScreen:
        co_return ExpectScreen(command);
    case Kind::ExpectLog:
        // This form needs the whole entry to be equal, while the next one treats the text as a
        // pattern. Both go through ExpectLog and so move the same cursor.
        co_return ExpectLog([&](const std::string& entry) { return entry == command.text; });
    case Kind::ExpectLogMatch:
        co_return ExpectLog(
            [&](const std::string& entry) { return GlobPattern::Matches(command.text, entry); });
    case Kind::ExpectOpened:
        co_return ExpectOpened(command);
    case Kind::ExpectPicture:
        co_return ExpectPicture(command);
    case Kind::ExpectDistances:
        co_return ExpectDistances(command);
    case Kind::Screenshot:
        co_return Screenshot(command);
    case Kind::Key:
        co_return co_await PressKey(command);
    case Kind::ExpectFocused:
        co_return ExpectFocused(command);
    case Kind::Describe:
        co_return Describe();
    case Kind::ExpectDescribed:
        co_return ExpectDescribed(command);
    case Kind::ExpectNoLog:
        co_return ExpectNoLog(command);
    case Kind::Share:
        co_return Share(command);
    case Kind::CheckLayout:
        co_return CheckLayout(command);
    }
    // Reached when the kind matches no case, so a kind added without a case here fails the script
    // instead of passing unnoticed.
    co_return "unknown command";
}

// Turns a frame that could not run into a failure text. Callers must test the result and hand it
// up at once, as a further wait would ask a stopped app for another frame.
WalkthroughStep WalkthroughExecutor::Step() {
    const bool ran = co_await WalkthroughStep::NextFrame{};
    co_return ran ? std::string{} : "the app stopped (its window was closed)";
}

// A count of zero or less holds at once without a frame.
WalkthroughStep WalkthroughExecutor::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        std::string stopped = co_await Step();
        if (!stopped.empty())
            co_return stopped;
    }
    co_return std::string{};
}

// Measured on the world's clock, not on real time, so the wait depends on how far the frames
// advance that clock. Ten steps of 0.1 added as doubles from zero give 0.9999999999999999; without
// the slack, a wait of 1 second would then take an eleventh frame.
WalkthroughStep WalkthroughExecutor::Wait(double seconds) {
    const double end = m_World.Clock().Time() + seconds;
    while (m_World.Clock().Time() + TimeSlack < end) {
        std::string stopped = co_await Step();
        if (!stopped.empty())
            co_return stopped;
    }
    co_return std::string{};
}

WalkthroughStep WalkthroughExecutor::Pointer(PointerType type, Engine::Vector2 position) {
    Engine::PointerEvent event;
    event.type = type;
    event.position = position;
    // The event is queued before the frame is awaited, so that the frame can handle it. With one
    // event to a frame, the scene gets to react to a press before the release arrives.
    Engine::Input::Current().Push(event);
    co_return co_await Step();
}

WalkthroughStep WalkthroughExecutor::Press(Engine::Vector2 position) {
    std::string stopped = co_await Pointer(PointerType::Down, position);
    // If the app stopped during the press, no release is queued and the reason is passed up.
    if (stopped.empty())
        stopped = co_await Pointer(PointerType::Up, position);
    co_return stopped;
}

// Inactive objects are found too. ExpectActive relies on that to tell an inactive object from a
// missing one.
Engine::GameObject* WalkthroughExecutor::Find(const std::string& path) const {
    return ScenePathResolver::Find(m_World, path);
}

// Asks the event system what lies at the point, so an object covered by something else is refused,
// and the failure names what covers it. It sends no event itself.
std::string WalkthroughExecutor::TakesPress(const Engine::GameObject& object, Engine::Vector2 point) const {
    const auto* events = m_World.FindObjectOfType<Engine::EventSystem>();
    if (!events)
        return "found no active event system to take the press";
    const auto hits = events->RaycastAll(point);
    const Engine::GameObject* front = hits.empty() ? nullptr : hits.front().gameObject.Get();
    if (front && IsSelfOrInside(*front, object))
        return {};
    // Added to the failure because inactivity is a likely reason for the press not reaching the
    // object.
    const std::string state = object.ActiveInHierarchy() ? "" : " (the object is inactive)";
    if (!front)
        return "found nothing that takes a press at its centre" + state;
    return "the press lands on " + ScenePathResolver::PathOf(*front) + state;
}

WalkthroughStep WalkthroughExecutor::Tap(const WalkthroughCommand& command) {
    const Engine::GameObject* object = Find(command.path);
    if (!object)
        co_return NoObject(command.path);
    co_return co_await TapInView(*object);
}

// As a person would: the scroll views around the object (the innermost first) bring it into
// view, a frame shows it there when one had to move, then its centre is tapped.
WalkthroughStep WalkthroughExecutor::TapInView(const Engine::GameObject& object) {
    // A tap therefore takes two frames when the object was already in place and three when a view
    // had to move.
    if (ScrollIntoView(object)) {
        std::string stopped = co_await Step();
        if (!stopped.empty())
            co_return stopped;
    }
    co_return co_await TapCentre(object);
}

WalkthroughStep WalkthroughExecutor::TapCentre(const Engine::GameObject& object) {
    const Engine::RectTransform* rect = object.GetRectTransform();
    if (!rect)
        co_return ScenePathResolver::PathOf(object) + " has no rect to tap";
    // Read after any scrolling and its frame, so this is where the object lies now. The checks
    // below come before the press, so a refused tap leaves the scene without a stray event.
    const Engine::Vector2 centre = rect->WorldRect().Center();
    if (std::string off = OffScreen("its centre", centre); !off.empty())
        co_return off;
    if (std::string elsewhere = TakesPress(object, centre); !elsewhere.empty())
        co_return elsewhere;
    co_return co_await Press(centre);
}

// The control's own object is what gets tapped, not the text that was matched. A press that lands
// on the label below it still passes TakesPress.
WalkthroughStep WalkthroughExecutor::TapText(const WalkthroughCommand& command) {
    const Engine::Selectable* control = TextControlFinder::Find(m_World, command.text);
    if (!control)
        co_return "found no active control that shows " + QuotedText::Of(TerminalText::Excerpt(command.text));
    co_return co_await TapInView(control->GetGameObject());
}

bool WalkthroughExecutor::ScrollIntoView(const Engine::GameObject& object) {
    const Engine::RectTransform* rect = object.GetRectTransform();
    bool moved = false;
    // Starts at the parent, so a scroll view on the object itself is left alone. Without a rect
    // there is nothing to bring into view and the loop does not run.
    for (const Engine::Transform* at = object.GetTransform().Parent(); at && rect; at = at->Parent())
        for (Engine::ScrollRect* view : at->GetGameObject().GetComponents<Engine::ScrollRect>()) {
            const Engine::RectTransform* content = view->Content();
            if (!view->IsActiveAndEnabled() || !content)
                continue;
            // Whether a view moved is told from its content's position before and after the call.
            // The result stays true once one view has moved, even if the outer ones stay put,
            // because TapInView must then wait for a frame.
            const Engine::Vector2 before = content->AnchoredPosition();
            view->ScrollIntoView(*rect);
            moved = moved || content->AnchoredPosition() != before;
        }
    return moved;
}

// On an 800x600 screen, the fraction 0.5 0.25 presses at 400 150, measured from the bottom left.
// The command names no object, so there is no target to check with TakesPress.
WalkthroughStep WalkthroughExecutor::TapAt(const WalkthroughCommand& command) {
    const Engine::Vector2 screen{static_cast<float>(Engine::Screen::width()),
                                 static_cast<float>(Engine::Screen::height())};
    co_return co_await Press(Engine::Vector2::Scale(screen, command.fraction));
}

WalkthroughStep WalkthroughExecutor::Drag(const WalkthroughCommand& command) {
    const Engine::GameObject* object = Find(command.path);
    const Engine::GameObject* target = Find(command.target);
    // When both are missing, the dragged object is the one reported.
    if (!object || !target)
        co_return NoObject(object ? command.target : command.path);
    const Engine::RectTransform* from = object->GetRectTransform();
    const Engine::RectTransform* onto = target->GetRectTransform();
    if (!from || !onto)
        co_return TerminalText::Excerpt(from ? command.target : command.path) + " has no rect to drag with";
    const Engine::Vector2 start = from->WorldRect().Center();
    const Engine::Rect area = onto->WorldRect();
    // With a target whose lower left corner is at 100 50 and whose size is 200x40, the fraction
    // 0.5 0.25 gives 200 60. Both ends are fixed before the press, so a target that moves during
    // the drag does not shift the end.
    const Engine::Vector2 end = area.Min() + Engine::Vector2::Scale(area.Size(), command.fraction);
    // Checked before the press, so a refused drag does not leave the pointer held down.
    if (std::string off = OffScreen("the start", start) + OffScreen("the end", end); !off.empty())
        co_return off;
    std::string stopped = co_await Pointer(PointerType::Down, start);
    for (int step = 1; step <= DragSteps && stopped.empty(); ++step) {
        // Runs through 0.2, 0.4, 0.6, 0.8 and 1. The last move thus reaches the end point a frame
        // before the release, which happens at that same point.
        const float t = static_cast<float>(step) / static_cast<float>(DragSteps);
        stopped = co_await Pointer(PointerType::Move, start + (end - start) * t);
    }
    if (stopped.empty())
        stopped = co_await Pointer(PointerType::Up, end);
    co_return stopped;
}

// A missing object fails in both forms: `expect inactive` needs an object that exists.
std::string WalkthroughExecutor::ExpectActive(const WalkthroughCommand& command, bool active) {
    const Engine::GameObject* object = Find(command.path);
    if (!object)
        return NoObject(command.path);
    if (object->ActiveInHierarchy() == active)
        return {};
    return object->ActiveInHierarchy() ? "found active" : "found inactive";
}

std::string WalkthroughExecutor::ExpectText(const WalkthroughCommand& command) {
    const Engine::GameObject* object = Find(command.path);
    if (!object)
        return NoObject(command.path);
    // One Text is compared, the one this search returns, and it must match exactly. On an object
    // with several texts below it, the path should lead to the one that is meant.
    const Engine::Text* text = object->GetComponentInChildren<Engine::Text>(true);
    if (!text)
        return "found no Text on or below " + TerminalText::Excerpt(command.path);
    return text->GetText() == command.text ? std::string{} : "found " + QuotedText::Of(text->GetText());
}

std::string WalkthroughExecutor::ExpectInteractable(const WalkthroughCommand& command, bool interactable) {
    const Engine::GameObject* object = Find(command.path);
    if (!object)
        return NoObject(command.path);
    // The control may sit below the named object. Finding none fails in both forms, so it is not
    // taken for a control that cannot be used.
    const Engine::Selectable* control = object->GetComponentInChildren<Engine::Selectable>(true);
    if (!control)
        return "found no control on or below " + TerminalText::Excerpt(command.path);
    if (control->Interactable() == interactable)
        return {};
    return control->Interactable() ? "found interactable" : "found not-interactable";
}

std::string WalkthroughExecutor::ExpectScreen(const WalkthroughCommand& command) {
    const auto* controller = m_World.FindObjectOfType<MenuController>();
    if (!controller)
        return "found no active MenuController";
    const int screen = controller->CurrentScreen();
    // The expected screen index travels in the command's count.
    return screen == command.count ? std::string{} : fmt::format("found screen {}", screen);
}

// `expect log` and `expect log-match` share one cursor: each looks after the entry the
// previous one matched, so a script checks the order of what was logged.
std::string WalkthroughExecutor::ExpectLog(const std::function<bool(const std::string&)>& matches) {
    const auto& lines = m_Log.Lines();
    // The cursor is not stored as an index: matched entries and those before them are removed, so
    // the start of the kept lines is where the search resumes.
    const auto match = std::find_if(lines.begin(), lines.end(),
                                    [&](const Engine::LogLine& line) { return matches(line.message); });
    if (match == lines.end())
        return fmt::format("found no such log line among the {} line(s) after the previous match",
                           lines.size());
    // The extra one drops the match itself. With entries A, B, C and a match on B, two are
    // forgotten and C stays, so expecting B again needs a new entry. When nothing matches, this is
    // not reached and the lines stay as they were.
    m_Log.ForgetFirst(static_cast<std::size_t>(match - lines.begin()) + 1);
    return {};
}

std::string WalkthroughExecutor::ExpectPicture(const WalkthroughCommand& command) {
    const Engine::GameObject* object = Find(command.path);
    if (!object)
        return NoObject(command.path);
    // Looks on the object itself, unlike the text and control checks, which also search below it.
    // The picture is then told by its sprite's name, not by its pixels.
    const Engine::Image* image = object->GetComponent<Engine::Image>();
    if (!image)
        return "found no Image on " + TerminalText::Excerpt(command.path);
    const Engine::Sprite* sprite = image->GetSprite().get();
    if (!sprite)
        return "found no picture";
    return sprite->Name() == command.text ? std::string{} : "found " + QuotedText::Of(sprite->Name());
}

// Compares the latest opened address alone, so a script that opens several has to check after
// each.
std::string WalkthroughExecutor::ExpectOpened(const WalkthroughCommand& command) {
    const std::string* latest = m_App.LatestOpened();
    if (!latest)
        return "found no address opened";
    return *latest == command.text ? std::string{} : "found " + QuotedText::Of(*latest);
}

// The polygon's first distances, one per expected value, each in the shared float text form.
std::string WalkthroughExecutor::ExpectDistances(const WalkthroughCommand& command) {
    const Engine::GameObject* object = Find(command.path);
    if (!object)
        return NoObject(command.path);
    const auto* polygon = object->GetComponent<UI::UIPolygon>();
    if (!polygon)
        return "found no UIPolygon on " + TerminalText::Excerpt(command.path);
    std::istringstream words(command.text);
    const std::vector<std::string> expected{std::istream_iterator<std::string>(words), {}};
    const std::vector<float> none;
    // A polygon without distances is treated as having an empty list. The named empty vector gives
    // the reference something to refer to that lasts until the function returns.
    const std::vector<float>& distances = polygon->VerticesDistances() ? *polygon->VerticesDistances() : none;
    std::vector<std::string> found;
    // Stops at the shorter list. Distances beyond the expected count are ignored, while three
    // expected values against two distances leave two found, which differs and fails.
    for (std::size_t k = 0; k < expected.size() && k < distances.size(); ++k)
        found.push_back(Engine::FormatGeneral(distances[k]));
    // The comparison is between texts, so a script must write a number exactly as FormatGeneral
    // does; an equal value in another notation fails.
    return found == expected ? std::string{}
                             : "found " + QuotedText::Of(fmt::format("{}", fmt::join(found, " ")));
}

WalkthroughStep WalkthroughExecutor::PressKey(const WalkthroughCommand& command) {
    // Queued first, then one frame runs to handle it.
    Engine::Input::Current().PushKey(command.key);
    co_return co_await Step();
}

std::string WalkthroughExecutor::ExpectFocused(const WalkthroughCommand& command) {
    const Engine::GameObject* object = Find(command.path);
    if (!object)
        return NoObject(command.path);
    const auto* events = m_World.FindObjectOfType<Engine::EventSystem>();
    const Engine::GameObject* focused = events ? events->Focus().Focused() : nullptr;
    // Focus on an inactive object does not satisfy the command; the message below then names that
    // same object and marks it inactive. Without an event system the result reads as nothing
    // focused.
    if (focused == object && object->ActiveInHierarchy())
        return {};
    if (!focused)
        return "found nothing focused";
    return "found the focus on " + ScenePathResolver::PathOf(*focused) +
           (focused->ActiveInHierarchy() ? "" : " (inactive)");
}

// One line for the announcement, then one per node in reading order: its path, its description
// and whether it has the focus.
std::string WalkthroughExecutor::Describe() {
    const auto nodes = Engine::AccessibilityTree::Build(m_World);
    Engine::Log::Info(fmt::format("describe: {} node(s), announced {}", nodes.size(),
                                  QuotedText::Of(Engine::Accessibility::Current().LatestAnnouncement())));
    for (const Engine::AccessibleNode& node : nodes)
        if (const Engine::GameObject* object = node.object.Get())
            Engine::Log::Info(fmt::format("describe {}: {}{}", ScenePathResolver::PathOf(*object),
                                          node.Description(), node.focused ? " (focused)" : ""));
    return {};
}

std::string WalkthroughExecutor::ExpectDescribed(const WalkthroughCommand& command) {
    const Engine::GameObject* object = Find(command.path);
    if (!object)
        return NoObject(command.path);
    // Built anew for this command, so the description reflects the scene as it is now.
    const auto nodes = Engine::AccessibilityTree::Build(m_World);
    const Engine::AccessibleNode* node = Engine::AccessibilityTree::NodeOf(nodes, *object);
    if (!node)
        return "found no node for it: a screen reader reads it as part of another, or not at all";
    const std::string found = node->Description();
    return found == command.text ? std::string{} : "found " + QuotedText::Of(found);
}

// Looks where the next `expect log` would (the lines kept are those after the previous match), and
// forgets nothing: a later `expect log` still sees the lines this one passed over.
std::string WalkthroughExecutor::ExpectNoLog(const WalkthroughCommand& command) {
    const auto& lines = m_Log.Lines();
    const auto match = std::find_if(lines.begin(), lines.end(), [&](const Engine::LogLine& line) {
        return GlobPattern::Matches(command.text, line.message);
    });
    // Holds for the lines logged so far; an entry that arrives in a later frame is not covered. An
    // `expect log` placed before this command narrows what it looks at.
    if (match == lines.end())
        return {};
    return "found " + QuotedText::Of(TerminalText::Excerpt(match->message));
}

std::string WalkthroughExecutor::Share(const WalkthroughCommand& command) {
    auto* card = m_World.FindObjectOfType<History::ResultCard>();
    if (!card)
        return "no result card in the scene";
    // The same naming as for screenshots, so a card and a screenshot given one name aim at the
    // same file.
    const auto file = ShotFile(command.text);
    return card->Write(file, Engine::PicturePainter::Placement::Replace) ? std::string{}
                                                                         : "could not write " + file.string();
}

// NAME.png in the screenshot folder, which is made when missing (a failure shows when it is written).
std::filesystem::path WalkthroughExecutor::ShotFile(const std::string& name) const {
    std::error_code error;
    // This overload reports a file system error through its argument instead of throwing, so a
    // folder that cannot be made shows up as a failed command and not as an exception.
    std::filesystem::create_directories(m_ScreenshotDirectory, error);
    // The ending is appended to the name, so a dot within it survives: menu.2 becomes menu.2.png.
    return m_ScreenshotDirectory / (name + ".png");
}

std::string WalkthroughExecutor::Screenshot(const WalkthroughCommand& command) {
    const auto file = ShotFile(command.text);
    return m_App.SaveScreenshot(file) ? std::string{} : "could not write " + file.string();
}

// The report goes to the log line by line, so a run at several sizes gives the whole picture,
// and the command holds only when the page has no fault.
std::string WalkthroughExecutor::CheckLayout(const WalkthroughCommand& command) {
    const Engine::GameObject* page = Find(command.path);
    if (!page)
        return NoObject(command.path);
    // No frame runs between this capture and the check, so the pixels and the page's objects
    // belong to the same state.
    const std::optional<Engine::FramePixels> frame = m_App.CaptureFrame();
    if (!frame)
        return "could not draw the frame to check";
    const LayoutChecker::Report report = LayoutChecker::Check(*page, *frame);
    Engine::Log::Info(fmt::format("layout of {} at {}x{}: {} texts, {} targets, {} faults", page->Name(),
                                  frame->width, frame->height, report.texts, report.targets,
                                  report.faults.size()));
    // The faults are logged in full before the verdict, because the failure text below carries
    // just their number and the first one.
    for (const std::string& fault : report.faults)
        Engine::Log::Info("layout fault: " + fault);
    if (report.faults.empty())
        return {};
    return fmt::format("{} layout faults on {}, the first: {}", report.faults.size(), page->Name(),
                       report.faults.front());
}

} // namespace Corvane::Quintara::Runner
