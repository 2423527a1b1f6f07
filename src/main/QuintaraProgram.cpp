#include "main/QuintaraProgram.h"

#include "content/QuintaraSceneBuilder.h"
#include "main/WalkthroughExecutor.h"
#include "main/WalkthroughParser.h"
#include "platform/core/CaptureLogSink.h"
#include "platform/core/ConsoleLogSink.h"
#include "platform/core/Log.h"
#include "platform/net/CurlWebBackend.h"
#include "platform/scene/World.h"
#include "platform/sdl/SdlHeadlessApp.h"
#include "platform/sdl/SdlWindowApp.h"
#include "platform/ui/UiSystem.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <exception>
#include <fmt/format.h>

#ifndef QUINTARA_DEFAULT_CONTENT_DIR
#define QUINTARA_DEFAULT_CONTENT_DIR "content"
#endif

namespace Corvane::Quintara::Runner {

namespace {

constexpr int Passed = 0;
constexpr int ExpectationFailed = 1;
constexpr int CannotRun = 2;
constexpr int MaxSide = 8192;

bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos)
        return false;
    const auto whole = [](std::string_view part, int& value) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return error == std::errc{} && end == part.data() + part.size() && value > 0 && value <= MaxSide;
    };
    const std::string_view all = text;
    return whole(all.substr(0, x), width) && whole(all.substr(x + 1), height);
}

// The web requests and the device position the city ads need. A headless run lets a frame wait
// on the network up to its own length, so its game time keeps pace with the servers.
void InstallWebAndLocation(Engine::World& world, const RunOptions& options, double waitPerFrameSeconds) {
    Engine::CurlWebBackend::Install(world, waitPerFrameSeconds);
    options.location.Install(world);
}

// The scene's draw commands go to the backend; both run modes share this start-up.
template <class App>
bool BuildScene(Engine::World& world, App& app, const std::filesystem::path& content) {
    Engine::UiSystem& ui = Engine::UiSystem::Install(world);
    app.SetDrawSource([&ui] { return ui.CollectDrawCommands(); });
    try {
        Content::QuintaraSceneBuilder::Build(world, content);
    } catch (const std::exception& failure) {
        Engine::Log::Error(std::string("Could not build the scene: ") + failure.what());
        return false;
    }
    return true;
}

} // namespace

std::filesystem::path QuintaraProgram::DefaultContentDirectory() {
    const char* overridden = std::getenv("QUINTARA_CONTENT_DIR");
    return overridden && *overridden ? overridden : QUINTARA_DEFAULT_CONTENT_DIR;
}

std::optional<RunOptions> QuintaraProgram::ParseOptions(int argc, char** argv, int& exitStatus) {
    RunOptions options;
    std::string size = "1080x1920";
    CLI::App cli{
        "Quintara: a stress self-assessment. Opens its window, or runs a walkthrough script headless."};
    auto* headless = cli.add_flag("--headless", options.headless, "Run without a window (needs --script)");
    auto* script = cli.add_option("--script", options.script, "Walkthrough script to run headless")
                       ->check(CLI::ExistingFile);
    cli.add_option("--screenshot-dir", options.screenshotDirectory, "Folder for the script's screenshots")
        ->capture_default_str();
    cli.add_option("--fps", options.framesPerSecond, "Frames per second of headless game time")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    cli.add_option("--size", size, "Headless frame size in pixels, WIDTHxHEIGHT")->capture_default_str();
    const char* locationVariable = std::getenv(Engine::LocationSetting::Variable);
    std::string location = locationVariable ? locationVariable : "auto";
    cli.add_option("--location", location, "Device position: auto (GeoClue), off, or LAT,LON[,ALT,ACCURACY]")
        ->capture_default_str();
    headless->needs(script);
    script->needs(headless);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        exitStatus = cli.exit(help);
        return std::nullopt;
    } catch (const CLI::ParseError& failure) {
        Engine::Log::Error(failure.what());
        exitStatus = CannotRun;
        return std::nullopt;
    }
    if (!ParseSize(size, options.width, options.height)) {
        Engine::Log::Error("--size must be WIDTHxHEIGHT in pixels, for example 1080x1920; found " + size);
        exitStatus = CannotRun;
        return std::nullopt;
    }
    const auto parsedLocation = Engine::LocationSetting::Parse(location);
    if (!parsedLocation) {
        Engine::Log::Error("--location must be auto, off or LAT,LON[,ALT,ACCURACY]; found " + location);
        exitStatus = CannotRun;
        return std::nullopt;
    }
    options.location = *parsedLocation;
    options.contentDirectory = DefaultContentDirectory();
    return options;
}

int QuintaraProgram::Main(int argc, char** argv) {
    int exitStatus = Passed;
    const auto options = ParseOptions(argc, argv, exitStatus);
    if (!options)
        return exitStatus;
    return options->headless ? RunHeadless(*options) : RunWindow(*options);
}

int QuintaraProgram::RunHeadless(const RunOptions& options) {
    const ParsedScript script = WalkthroughParser::ParseFile(options.script);
    if (script.error) {
        Engine::Log::Error(script.error->lineNumber == 0
                               ? script.error->message
                               : fmt::format("{} line {}: {}", options.script.string(),
                                             script.error->lineNumber, script.error->message));
        return CannotRun;
    }
    // The sinks outlive the world: its last objects may still log while they go.
    Engine::ConsoleLogSink console;
    Engine::CaptureLogSink capture;
    Engine::World world;
    world.Logs().AddSink(console);
    world.Logs().AddSink(capture);
    Engine::SdlHeadlessApp app(world, {options.width, options.height, options.framesPerSecond});
    InstallWebAndLocation(world, options, app.FrameTime());
    if (!app.Ready() || !BuildScene(world, app, options.contentDirectory))
        return CannotRun;
    // The script starts from the first frame, as a window shows it.
    app.StepFrame();
    WalkthroughExecutor executor(world, app, capture, options.screenshotDirectory);
    const WalkthroughOutcome outcome = executor.Run(script.commands);
    if (!outcome.passed) {
        Engine::Log::Error(outcome.report);
        return ExpectationFailed;
    }
    return Passed;
}

int QuintaraProgram::RunWindow(const RunOptions& options) {
    constexpr auto noDisplay = "No display to open the window on; run a script with --headless --script FILE";
    if (!Engine::SdlWindowApp::DisplayAnnounced()) {
        Engine::Log::Error(noDisplay);
        return CannotRun;
    }
    Engine::ConsoleLogSink console;
    Engine::World world;
    world.Logs().AddSink(console);
    Engine::SdlWindowApp app(world, {450, 800, options.contentDirectory / "art" / "icon.png"});
    if (!app.Ready()) {
        Engine::Log::Error(noDisplay);
        return CannotRun;
    }
    InstallWebAndLocation(world, options, 0.0);
    if (!BuildScene(world, app, options.contentDirectory))
        return CannotRun;
    return app.Run();
}

} // namespace Corvane::Quintara::Runner
