#include "main/page/QuintaraPage.h"

#include "main/ProgramSteps.h"
#include "platform/core/Log.h"
#include "platform/core/TerminalText.h"
#include "platform/sdl/SdlPictureCodec.h"
#include "platform/ui/drawing/WorkerPictureDecodeQueue.h"
#include "platform/ui/widgets/Accessibility.h"
#include "platform/web/BrowserAccessibilityBridge.h"
#include "platform/web/BrowserPictureHandOff.h"
#include "platform/web/BrowserUrlOpener.h"
#include "platform/web/FetchWebBackend.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <emscripten.h>
#include <string_view>

namespace Corvane::Quintara::Runner {

namespace {

// The page's content, packed into its data file at these paths.
constexpr auto ContentDirectory = "/content";
constexpr auto ScreenshotDirectory = "/screenshots";
constexpr float ScriptedFrameTime = 1.0f / 60.0f;
// At most this many of a script's frames in one browser frame (a quarter of a second of game time):
// a software renderer on a loaded CI machine may draw only a few frames a second at 3x, and a
// script's game time still keeps up with the clock.
constexpr int MaxScriptedStepsPerFrame = 15;

// clang-format off
EM_JS(void, quintara_page_state, (const char* state), {
    const page = window.quintaraPage = window.quintaraPage || {};
    page.state = UTF8ToString(state);
    if (Module.quintaraStateChanged)
        Module.quintaraStateChanged(page.state);
});

EM_JS(void, quintara_page_frame, (int presented), {
    const page = window.quintaraPage = window.quintaraPage || {};
    page.framesDrawn = (page.framesDrawn || 0) + 1;
    if (presented && page.firstFrameTime === undefined) {
        page.firstFrameTime = performance.now();
        performance.mark("quintara-first-frame");
    }
});

// The person's "reduce motion" setting of the system, as the browser reports it.
EM_JS(int, quintara_prefers_reduced_motion, (), {
    return window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
});

EM_JS(void, quintara_page_exit, (int status), {
    const page = window.quintaraPage = window.quintaraPage || {};
    page.exitStatus = status;
    console.log("exit status " + status);
});
// clang-format on

} // namespace

int QuintaraPage::Main(int argc, char** argv) {
    const auto options = ReadOptions(argc, argv);
    if (!options) {
        quintara_page_exit(ProgramSteps::CannotRun);
        return ProgramSteps::CannotRun;
    }
    // Lives on for the page's whole life: Run hands the frames to the browser and never returns.
    QuintaraPage page(*options);
    if (const auto status = page.Start()) {
        quintara_page_exit(*status);
        return *status;
    }
    page.Run();
}

// The page has checked what it passes; anything else is a mistake of the page itself.
std::optional<RunOptions> QuintaraPage::ReadOptions(int argc, char** argv) {
    RunOptions options;
    options.contentDirectory = ContentDirectory;
    options.screenshotDirectory = ScreenshotDirectory;
    options.location = *Engine::LocationSetting::Parse("auto");
    options.reducedMotion = quintara_prefers_reduced_motion() != 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        const std::string_view value = argv[i + 1];
        if (name == "--script") {
            options.script = std::string(value);
        } else if (name == "--seed") {
            std::uint64_t seed = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (error != std::errc{} || end != value.data() + value.size()) {
                Engine::Log::Error("seed must be a whole number from 0 to 18446744073709551615; found " +
                                   Engine::TerminalText::Escape(std::string(value)));
                return std::nullopt;
            }
            options.seed = seed;
        } else if (name == "--location") {
            const auto location = Engine::LocationSetting::Parse(value);
            if (!location) {
                Engine::Log::Error("location must be auto, off or LAT,LON[,ALT,ACCURACY]; found " +
                                   Engine::TerminalText::Escape(std::string(value)));
                return std::nullopt;
            }
            options.location = *location;
        }
    }
    return options;
}

QuintaraPage::QuintaraPage(RunOptions options)
    : m_Options(std::move(options)), m_Script(m_Options.script), m_Loop([this] { return Frame(); }) {}

std::optional<int> QuintaraPage::Start() {
    if (Scripted())
        if (const auto status = ProgramSteps::CheckScript(m_Options, m_Script))
            return status;
    m_World.Logs().AddSink(m_Console);
    // Only a script looks back at the log; an open-ended session keeps none of it.
    if (Scripted())
        m_World.Logs().AddSink(m_Capture);
    ProgramSteps::Seed(m_World, m_Options);
    Engine::WindowOptions window;
    window.scripted = Scripted();
    window.selfPaced = false;
    // A script sees the same frames whatever the browser's drawing speed (a phone's GPU or a CI
    // machine's software renderer): its waits count game time, and a slow frame would otherwise
    // take up to a third of a second of it at once.
    window.scriptedFrameTime = ScriptedFrameTime;
    m_App = std::make_unique<Engine::SdlWindowApp>(m_World, window);
    if (!m_App->Ready()) {
        Engine::Log::Error("The page's canvas could not be opened");
        return ProgramSteps::CannotRun;
    }
    if (!Scripted())
        m_World.Provide<Engine::UrlOpener>(std::make_unique<Engine::BrowserUrlOpener>());
    m_World.Provide<Engine::PictureHandOff>(std::make_unique<Engine::BrowserPictureHandOff>());
    Engine::Accessibility::Current().SetBridge(std::make_unique<Engine::BrowserAccessibilityBridge>());
    Engine::FetchWebBackend::Install(m_World);
    // No threads in the page: each frame decodes at most one picture.
    Engine::WorkerPictureDecodeQueue::Install(m_World, std::make_unique<Engine::SdlPictureCodec>(), 0.0);
    m_Options.location.Install(m_World);
    if (!ProgramSteps::BuildScene(m_World, *m_App, m_Options.contentDirectory, m_Options.reducedMotion))
        return ProgramSteps::CannotRun;
    m_Harness = std::make_unique<Engine::HarnessScreenshots>(*m_App);
    m_Executor =
        std::make_unique<WalkthroughExecutor>(m_World, *m_Harness, m_Capture, m_Options.screenshotDirectory);
    quintara_page_state("running");
    return std::nullopt;
}

void QuintaraPage::Run() {
    m_Loop.Run();
}

bool QuintaraPage::Frame() {
    if (Scripted())
        return ScriptFrame();
    const bool wanted = m_App->Busy();
    if (!m_App->Pump())
        return false;
    if (wanted)
        quintara_page_frame(1);
    m_Back.Update(m_World);
    return m_App->Busy();
}

// As in the window: the script starts from the first frame, then runs on with the browser's frames.
bool QuintaraPage::ScriptFrame() {
    if (m_FirstFrame) {
        m_FirstFrame = false;
        m_LastScriptFrame = emscripten_get_now();
        m_App->StepFrame();
        quintara_page_frame(1);
        m_Executor->Begin([this] { return m_Script.Next(); });
    } else {
        // A script's game time keeps up with the clock (a harness's finger moves in real time),
        // however slowly the browser draws: a slow browser frame runs several of the script's
        // frames, of which only the last is drawn.
        const double now = emscripten_get_now();
        const int steps =
            std::clamp(static_cast<int>(std::lround((now - m_LastScriptFrame) / 1000.0 / ScriptedFrameTime)),
                       1, MaxScriptedStepsPerFrame);
        m_LastScriptFrame = now;
        for (int step = 1; step <= steps && !m_Executor->Finished(); ++step)
            m_Executor->Resume(step == steps ? m_Harness->StepFrame() : m_App->StepFrameUndrawn());
        quintara_page_frame(1);
    }
    m_Back.Update(m_World);
    if (!m_Executor->Finished())
        return true;
    Finish(ProgramSteps::ScriptStatus(m_Executor->Outcome(), m_Script, m_Options));
    return false;
}

void QuintaraPage::Finish(int status) {
    m_Loop.Stop();
    quintara_page_state("done");
    quintara_page_exit(status);
}

} // namespace Corvane::Quintara::Runner
