#pragma once

#include "content/QuintaraSceneBuilder.h"
#include "main/RunOptions.h"
#include "platform/core/Log.h"
#include "platform/core/TerminalText.h"
#include "platform/scene/World.h"
#include "platform/ui/drawing/UiSystem.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Quintara::Runner {

class WalkthroughScript;
struct WalkthroughOutcome;

// The start-up and closing steps every run shares: the window, headless and the page.
class ProgramSteps {
public:
    static constexpr int Passed = 0;
    static constexpr int ExpectationFailed = 1;
    static constexpr int CannotRun = 2;

    // The scene's draw commands go to the app's backend; false (logged) when the content cannot
    // be built.
    template <class App>
    static bool BuildScene(Engine::World& world, App& app, const std::filesystem::path& content,
                           bool reducedMotion) {
        Engine::UiSystem& ui = Engine::UiSystem::Install(world);
        app.SetDrawSource([&ui](std::vector<Engine::DrawCommand>& out) { ui.CollectDrawCommands(out); });
        try {
            Content::QuintaraSceneBuilder::Build(world, content, reducedMotion);
        } catch (const std::exception& failure) {
            Engine::Log::Error(
                Engine::TerminalText::Escape(std::string("Could not build the scene: ") + failure.what()));
            return false;
        }
        return true;
    }

    static void Seed(Engine::World& world, const RunOptions& options);
    // Nothing when the script may run; else the exit status, after saying what is wrong with it.
    static std::optional<int> CheckScript(const RunOptions& options, WalkthroughScript& script);
    // The exit status of a script that ran, after saying what went wrong.
    static int ScriptStatus(const WalkthroughOutcome& outcome, const WalkthroughScript& script,
                            const RunOptions& options);
};

} // namespace Corvane::Quintara::Runner
