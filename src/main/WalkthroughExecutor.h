#pragma once

#include "main/WalkthroughCommand.h"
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

    WalkthroughOutcome Run(const CommandSource& next);
    WalkthroughOutcome Run(const std::vector<WalkthroughCommand>& commands);

private:
    // Each returns what was found when the command failed, or nothing when it held.
    std::string Execute(const WalkthroughCommand& command);
    std::string Frames(int count);
    std::string Wait(double seconds);
    std::string Tap(const WalkthroughCommand& command);
    std::string TapAt(const WalkthroughCommand& command);
    std::string TapText(const WalkthroughCommand& command);
    std::string Drag(const WalkthroughCommand& command);
    std::string ExpectActive(const WalkthroughCommand& command, bool active);
    std::string ExpectText(const WalkthroughCommand& command);
    std::string ExpectInteractable(const WalkthroughCommand& command, bool interactable);
    std::string ExpectScreen(const WalkthroughCommand& command);
    std::string ExpectLog(const std::function<bool(const std::string&)>& matches);
    std::string ExpectOpened(const WalkthroughCommand& command);
    std::string ExpectPicture(const WalkthroughCommand& command);
    std::string ExpectDistances(const WalkthroughCommand& command);
    std::string Screenshot(const WalkthroughCommand& command);
    std::string PressKey(const WalkthroughCommand& command);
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
    std::string TapInView(const Engine::GameObject& object);
    // Presses the object's centre, after checking that the press would land on it.
    std::string TapCentre(const Engine::GameObject& object);
    std::string Press(Engine::Vector2 position);
    std::string Pointer(Engine::PointerEvent::Type type, Engine::Vector2 position);
    std::string Step();
    // Nothing when the front-most raycast target at the point is the object or inside it.
    std::string TakesPress(const Engine::GameObject& object, Engine::Vector2 point) const;
    Engine::GameObject* Find(const std::string& path) const;

    Engine::World& m_World;
    Engine::ScriptableApp& m_App;
    // Lines up to an `expect log` match are forgotten as it matches: no later one can reach them.
    Engine::CaptureLogSink& m_Log;
    std::filesystem::path m_ScreenshotDirectory;
};

} // namespace Corvane::Quintara::Runner
