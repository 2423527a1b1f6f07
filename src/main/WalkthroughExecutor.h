#pragma once

#include "main/WalkthroughCommand.h"
#include "platform/device/PointerEvent.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {
class CaptureLogSink;
class GameObject;
class SdlHeadlessApp;
class World;
} // namespace Engine

namespace Corvane::Quintara::Runner {

struct WalkthroughOutcome {
    bool passed = true;
    int lineNumber = 0; // of the first failed command
    std::string report; // "line 7: expect screen 2: found screen 1"
};

// Runs walkthrough commands against a headless app: frames advance by its fixed step, taps and
// drags go through Input and the real event system, expectations look at the scene, the log and
// the links handed to the system. It stops at the first expectation that does not hold.
class WalkthroughExecutor {
public:
    WalkthroughExecutor(Engine::World& world, Engine::SdlHeadlessApp& app, const Engine::CaptureLogSink& log,
                        std::filesystem::path screenshotDirectory);

    WalkthroughOutcome Run(const std::vector<WalkthroughCommand>& commands);

private:
    // Each returns what was found when the command failed, or nothing when it held.
    std::string Execute(const WalkthroughCommand& command);
    std::string Wait(double seconds);
    std::string Tap(const WalkthroughCommand& command);
    std::string Drag(const WalkthroughCommand& command);
    std::string ExpectActive(const WalkthroughCommand& command, bool active);
    std::string ExpectText(const WalkthroughCommand& command);
    std::string ExpectInteractable(const WalkthroughCommand& command, bool interactable);
    std::string ExpectScreen(const WalkthroughCommand& command);
    std::string ExpectLog(const WalkthroughCommand& command);
    std::string ExpectOpened(const WalkthroughCommand& command);
    std::string ExpectDistances(const WalkthroughCommand& command);
    std::string Screenshot(const WalkthroughCommand& command);

    void Frames(int count);
    void Pointer(Engine::PointerEvent::Type type, Engine::Vector2 position);
    Engine::GameObject* Find(const std::string& path) const;

    Engine::World& m_World;
    Engine::SdlHeadlessApp& m_App;
    const Engine::CaptureLogSink& m_Log;
    std::filesystem::path m_ScreenshotDirectory;
    std::size_t m_LogCursor = 0; // log lines before this index were passed by an earlier `expect log`
};

} // namespace Corvane::Quintara::Runner
