#pragma once

#include "main/WalkthroughCommand.h"
#include "main/WalkthroughStep.h"
#include "platform/device/PointerEvent.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class CaptureLogSink;
class GameObject;
class ScriptableApp;
class World;
} // namespace Engine

namespace Corvane::Quintara::Runner {

struct WalkthroughOutcome {
    bool passed = true;
    int lineNumber = 0; // of the first failed command
    std::string report; // "line 7: expect screen 2: found screen 1"
};

// Runs walkthrough commands against an app that steps frame by frame (headless or the window):
// taps and drags go through Input and the real event system, expectations look at the scene, the
// log and the links handed to the system. It stops at the first expectation that does not hold.
class WalkthroughExecutor {
public:
    // The next command to run, or none at the end of the script.
    using CommandSource = std::function<std::optional<WalkthroughCommand>()>;
    // `expect log` looks among this many latest lines after its previous match, so a script of
    // many assessments holds a bounded log (one assessment logs about a hundred).
    static constexpr std::size_t ReachableLogLines = 10000;

    WalkthroughExecutor(Engine::World& world, Engine::ScriptableApp& app, Engine::CaptureLogSink& log,
                        std::filesystem::path screenshotDirectory);

    // Runs the whole script, stepping the app between its frames.
    WalkthroughOutcome Run(const CommandSource& next);
    WalkthroughOutcome Run(const std::vector<WalkthroughCommand>& commands);

    // For a host that owns the frame loop (a browser): Begin runs the script up to the first
    // frame it needs; after each frame the host stepped (or could not step: frameRan false),
    // Resume runs it on to the next one. Outcome() holds once Finished().
    void Begin(CommandSource next);
    void Resume(bool frameRan);
    bool Finished() const { return !m_Script || m_Script->Done(); }
    const WalkthroughOutcome& Outcome() const { return m_Outcome; }

private:
    WalkthroughStep RunCommands();
    // Each ends with what was found when the command failed, or nothing when it held; those that
    // drive the app pause for its frames.
    WalkthroughStep Execute(const WalkthroughCommand& command);
    WalkthroughStep Frames(int count);
    WalkthroughStep Wait(double seconds);
    WalkthroughStep Tap(const WalkthroughCommand& command);
    WalkthroughStep TapAt(const WalkthroughCommand& command);
    WalkthroughStep TapText(const WalkthroughCommand& command);
    WalkthroughStep Drag(const WalkthroughCommand& command);
    std::string ExpectActive(const WalkthroughCommand& command, bool active);
    std::string ExpectText(const WalkthroughCommand& command);
    std::string ExpectInteractable(const WalkthroughCommand& command, bool interactable);
    std::string ExpectScreen(const WalkthroughCommand& command);
    std::string ExpectLog(const std::function<bool(const std::string&)>& matches);
    std::string ExpectOpened(const WalkthroughCommand& command);
    std::string ExpectPicture(const WalkthroughCommand& command);
    std::string ExpectDistances(const WalkthroughCommand& command);
    std::string Screenshot(const WalkthroughCommand& command);
    WalkthroughStep PressKey(const WalkthroughCommand& command);
    std::string ExpectFocused(const WalkthroughCommand& command);
    std::string Describe();
    std::string ExpectDescribed(const WalkthroughCommand& command);
    std::string ExpectNoLog(const WalkthroughCommand& command);
    // Writes the result card, as "Compartilhar" would, into the screenshot folder.
    std::string Share(const WalkthroughCommand& command);
    std::filesystem::path ShotFile(const std::string& name) const;
    std::string CheckLayout(const WalkthroughCommand& command);

    // Moves the scroll views around the object so that it shows; true when one moved.
    bool ScrollIntoView(const Engine::GameObject& object);
    // Scrolls the object into view, then taps its centre.
    WalkthroughStep TapInView(const Engine::GameObject& object);
    // Presses the object's centre, after checking that the press would land on it.
    WalkthroughStep TapCentre(const Engine::GameObject& object);
    WalkthroughStep Press(Engine::Vector2 position);
    WalkthroughStep Pointer(Engine::PointerEvent::Type type, Engine::Vector2 position);
    WalkthroughStep Step();
    // Nothing when the front-most raycast target at the point is the object or inside it.
    std::string TakesPress(const Engine::GameObject& object, Engine::Vector2 point) const;
    Engine::GameObject* Find(const std::string& path) const;

    Engine::World& m_World;
    Engine::ScriptableApp& m_App;
    // Lines up to an `expect log` match are forgotten as it matches: no later one can reach them.
    Engine::CaptureLogSink& m_Log;
    std::filesystem::path m_ScreenshotDirectory;
    CommandSource m_Next;
    std::optional<WalkthroughStep> m_Script;
    WalkthroughPause m_Pause;
    WalkthroughOutcome m_Outcome;
};

} // namespace Corvane::Quintara::Runner
