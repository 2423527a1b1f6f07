#pragma once

#include "main/RunOptions.h"
#include "main/WalkthroughExecutor.h"
#include "main/WalkthroughScript.h"
#include "main/page/BrowserBack.h"
#include "platform/core/CaptureLogSink.h"
#include "platform/core/ConsoleLogSink.h"
#include "platform/scene/World.h"
#include "platform/sdl/SdlWindowApp.h"
#include "platform/web/BrowserFrameLoop.h"
#include "platform/web/HarnessScreenshots.h"

#include <memory>
#include <optional>

namespace Corvane::Quintara::Runner {

// The app in a phone's browser: the window's code on the page's canvas with the browser's
// backends (fetch, geolocation, links), its frames driven by the browser. The page (index.html)
// turns its address's query into the arguments: `--script FILE` (already fetched into the
// page's files), `--seed N`, `--location WHERE`, as the desktop reads them. A script runs as
// `--script` does in the window; when it ends the page logs `exit status N`, N as the desktop's.
class QuintaraPage {
public:
    // Runs the page; returns only when it cannot start (the status is logged as well).
    static int Main(int argc, char** argv);

    explicit QuintaraPage(RunOptions options);
    QuintaraPage(const QuintaraPage&) = delete;
    QuintaraPage& operator=(const QuintaraPage&) = delete;

    // The exit status when the page cannot start; none when it is ready to run.
    std::optional<int> Start();
    // Hands the frames to the browser; never returns.
    [[noreturn]] void Run();

private:
    static std::optional<RunOptions> ReadOptions(int argc, char** argv);
    bool Scripted() const { return !m_Options.script.empty(); }
    // One browser frame; true while another one is wanted.
    bool Frame();
    bool ScriptFrame();
    void Finish(int status);

    RunOptions m_Options;
    // The sinks outlive the world: its last objects may still log while they go.
    Engine::ConsoleLogSink m_Console;
    Engine::CaptureLogSink m_Capture;
    Engine::World m_World;
    WalkthroughScript m_Script;
    std::unique_ptr<Engine::SdlWindowApp> m_App;
    std::unique_ptr<Engine::HarnessScreenshots> m_Harness;
    std::unique_ptr<WalkthroughExecutor> m_Executor;
    BrowserBack m_Back;
    Engine::BrowserFrameLoop m_Loop;
    bool m_FirstFrame = true;
    double m_LastScriptFrame = 0.0; // milliseconds, the browser's clock
};

} // namespace Corvane::Quintara::Runner
