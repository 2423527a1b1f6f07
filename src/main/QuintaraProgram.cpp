/*
 * Turns the command line and the environment into RunOptions, then runs the program headless or in
 * a window. A given option wins over its environment variable, and the first value that cannot be
 * used is logged and ends the start with status 2. Both kinds of run check the script before they
 * build anything, then set up log sinks, world, seed, app, web services and scene in that order,
 * since each step uses earlier ones. A scripted run ends in RunScript either way, while a window
 * without a script hands control to the app's own loop.
 */
#include "main/QuintaraProgram.h"

#include "main/ContentLocation.h"
#include "main/ProgramSteps.h"
#include "main/WalkthroughExecutor.h"
#include "main/WalkthroughParser.h"
#include "main/WalkthroughScript.h"
#include "platform/core/CaptureLogSink.h"
#include "platform/core/ConsoleLogSink.h"
#include "platform/core/Log.h"
#include "platform/core/TerminalText.h"
#include "platform/device/SystemUrlOpener.h"
#include "platform/net/CurlWebBackend.h"
#include "platform/scene/World.h"
#include "platform/sdl/SdlHeadlessApp.h"
#include "platform/sdl/SdlPictureCodec.h"
#include "platform/sdl/SdlWindowApp.h"
#include "platform/ui/drawing/WorkerPictureDecodeQueue.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fmt/format.h>

namespace Corvane::Quintara::Runner {

namespace {

using Engine::TerminalText;

constexpr int Passed = ProgramSteps::Passed;
constexpr int CannotRun = ProgramSteps::CannotRun;
// The largest width or height accepted, itself included: 8192x8192 passes, 8193x100 does not.
constexpr int MaxSide = 8192;

// Splits at the first x, so "1080x1920" gives 1080 and 1920, while "1080x1920x2" fails because its
// second part is "1920x2". On false, width may already be overwritten, so the caller must not use
// either number.
bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos)
        return false;
    const auto whole = [](std::string_view part, int& value) {
        // from_chars stops at the first character that is no digit and still reports success, so
        // the end is compared too: "1080px" would otherwise pass as 1080. An empty part or a
        // number too large for int comes back as an error.
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return error == std::errc{} && end == part.data() + part.size() && value > 0 && value <= MaxSide;
    };
    const std::string_view all = text;
    return whole(all.substr(0, x), width) && whole(all.substr(x + 1), height);
}

// An unset variable and an empty one look the same to the callers. The null must be caught here,
// as a std::string cannot be built from it.
std::string Environment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

// The limits are filled in from the parser's own constants, so the help text follows when they
// change.
std::string HelpFooter() {
    return fmt::format(
        "A script has one command a line: frames N, wait S, tap PATH, tap-at FX FY, tap-text \"TEXT\",\n"
        "drag PATH TARGET FX FY, expect active|inactive|interactable|not-interactable PATH,\n"
        "expect text PATH \"TEXT\", expect screen N, expect log \"TEXT\", expect log-match \"GLOB\",\n"
        "expect opened \"URL\", expect picture PATH \"ART\", expect distances PATH \"D0 D1 ...\",\n"
        "expect no-log \"GLOB\", key NAME (Tab, Shift+Tab, Return, Escape, Alt+Left, Page Down ...),\n"
        "expect focused PATH, describe, expect described PATH \"TEXT\",\n"
        "screenshot NAME (the README says more). A walkthrough means minutes of app time at most:\n"
        "frames takes up to {} frames, wait up to {} seconds; a line holds at most {} bytes.\n"
        "Environment: QUINTARA_CONTENT_DIR (as --content), QUINTARA_SEED (as --seed),\n"
        "QUINTARA_LOCATION (as --location), QUINTARA_REDUCED_MOTION (as --reduced-motion); the README\n"
        "lists the service settings.\n"
        "Exit status: 0 passed, 1 an expectation failed or a screenshot could not be written, 2 the run\n"
        "could not start.",
        WalkthroughParser::MaxFrames, WalkthroughParser::MaxWaitSeconds, WalkthroughParser::MaxLineBytes);
}

// The web requests, the decoding of their pictures on a worker and the device position the city
// ads need. A headless run lets a frame wait on the network and the worker up to its own length,
// so its game time keeps pace with the servers and the decoding.
void InstallWebAndLocation(Engine::World& world, const RunOptions& options, double waitPerFrameSeconds) {
    // The wait is 0.0 from the window run and the app's frame time from the headless one. Both
    // runs install these services before the scene is built.
    Engine::CurlWebBackend::Install(world, waitPerFrameSeconds);
    Engine::WorkerPictureDecodeQueue::Install(world, std::make_unique<Engine::SdlPictureCodec>(),
                                              waitPerFrameSeconds);
    options.location.Install(world);
}

} // namespace

// The option is checked by the command line itself; a folder named by the environment is
// checked here, with the same words.
std::optional<std::filesystem::path> QuintaraProgram::ContentDirectory(const std::filesystem::path& option) {
    if (!option.empty())
        return option;
    const std::string overridden = Environment("QUINTARA_CONTENT_DIR");
    if (overridden.empty())
        return ContentLocation::Default();
    std::error_code error;
    // The overload with an error code does not throw. A path that cannot be examined counts as no
    // directory and ends in the message below.
    if (std::filesystem::is_directory(overridden, error))
        return overridden;
    Engine::Log::Error(TerminalText::Escape("QUINTARA_CONTENT_DIR: Directory does not exist: " + overridden));
    return std::nullopt;
}

// The flag wins; else the variable: 1, true, yes or on ask for it; 0, false, no, off or empty not.
bool QuintaraProgram::ReadReducedMotion(bool flag, RunOptions& options) {
    std::string text = Environment("QUINTARA_REDUCED_MOTION");
    // The character is taken as unsigned because tolower is undefined for negative values, which
    // bytes above 127 can be in a plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool on = text == "1" || text == "true" || text == "yes" || text == "on";
    const bool off = text.empty() || text == "0" || text == "false" || text == "no" || text == "off";
    // The flag hides a bad variable: with --reduced-motion the value "maybe" is ignored, without
    // it the same value stops the start.
    if (!flag && !on && !off) {
        Engine::Log::Error("QUINTARA_REDUCED_MOTION must be 1, true, yes, on, 0, false, no or off; found " +
                           TerminalText::Escape(text));
        return false;
    }
    options.reducedMotion = flag || on;
    return true;
}

// An empty text, from the option and the variable both, is no error: options.seed stays unset. An
// empty option falls back to the variable.
bool QuintaraProgram::ReadSeed(const std::string& option, RunOptions& options) {
    const std::string text = option.empty() ? Environment("QUINTARA_SEED") : option;
    if (text.empty())
        return true;
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // For an unsigned type from_chars takes no minus sign, so "-1" fails, as does
    // 18446744073709551616, one past the largest value. The end check refuses "12abc".
    if (error != std::errc{} || end != text.data() + text.size()) {
        Engine::Log::Error(
            "--seed (or QUINTARA_SEED) must be a whole number from 0 to 18446744073709551615; found " +
            TerminalText::Escape(text));
        return false;
    }
    options.seed = seed;
    return true;
}

// Every return without options sets exitStatus first; on success it is left as it was, so the
// caller reads it only when nothing came back.
std::optional<RunOptions> QuintaraProgram::ParseOptions(int argc, char** argv, int& exitStatus) {
    RunOptions options;
    // Kept as text until the parse is over, then always split into options.width and
    // options.height, so a malformed --size ends a window run as well.
    std::string size = "1080x1920";
    std::string seed;
    std::filesystem::path content;
    CLI::App cli{"Quintara: a stress self-assessment. Opens its window, or runs a walkthrough script in the "
                 "window or headless."};
    cli.footer(HelpFooter());
    cli.set_version_flag("--version", std::string("quintara ") + QUINTARA_VERSION,
                         "Print the version and exit");
    // The pointer is kept so that other options can be tied to this one below.
    auto* headless = cli.add_flag("--headless", options.headless, "Run without a window (needs --script)");
    auto* script =
        cli.add_option("--script", options.script, "Walkthrough script to run, in the window or headless")
            ->check(CLI::ExistingFile);
    cli.add_option("--screenshot-dir", options.screenshotDirectory, "Folder for the script's screenshots")
        ->capture_default_str();
    cli.add_option("--fps", options.framesPerSecond, "Frames per second of headless game time")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    cli.add_option("--size", size, "Headless frame size in pixels, WIDTHxHEIGHT")->capture_default_str();
    cli.add_flag("--draw-every-frame", options.drawEveryFrame,
                 "Headless: draw every frame as the window does, not only screenshots")
        ->needs(headless);
    cli.add_option(
           "--content", content,
           "Content folder (default: QUINTARA_CONTENT_DIR, else the installed one, else the source tree's)")
        ->check(CLI::ExistingDirectory);
    cli.add_option(
        "--seed", seed,
        "Fixed random seed: the same shuffles and draws in every run (default: QUINTARA_SEED, else "
        "the clock)");
    bool reducedMotion = false;
    cli.add_flag("--reduced-motion", reducedMotion,
                 "Less motion: pages fade instead of sliding, keywords fade instead of flying (default: "
                 "QUINTARA_REDUCED_MOTION)");
    // The variable becomes the default that --location overwrites, so both go through the same
    // parse further down. Set but empty, it counts as auto.
    const std::string locationVariable = Environment(Engine::LocationSetting::Variable);
    std::string location = locationVariable.empty() ? "auto" : locationVariable;
    cli.add_option(
        "--location", location,
        "Device position: auto (GeoClue), off, or LAT,LON[,ALT,ACCURACY] (default: QUINTARA_LOCATION, "
        "else auto)");
    // Tied only here because the script option did not exist yet when the headless flag was added.
    headless->needs(script);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        // Success derives from ParseError and so has to be caught first, or --help would be logged
        // as a failure with status 2. cli.exit prints the help or the version and returns the
        // status for it.
        exitStatus = cli.exit(helpOrVersion);
        return std::nullopt;
    } catch (const CLI::ParseError& failure) {
        Engine::Log::Error(TerminalText::Escape(failure.what()));
        exitStatus = CannotRun;
        return std::nullopt;
    }
    if (!ParseSize(size, options.width, options.height)) {
        Engine::Log::Error("--size must be WIDTHxHEIGHT in pixels, for example 1080x1920; found " +
                           TerminalText::Escape(size));
        exitStatus = CannotRun;
        return std::nullopt;
    }
    // The seed is read first, and when it is bad the motion setting is not looked at, so one run
    // reports one fault.
    if (!ReadSeed(seed, options) || !ReadReducedMotion(reducedMotion, options)) {
        exitStatus = CannotRun;
        return std::nullopt;
    }
    const auto parsedLocation = Engine::LocationSetting::Parse(location);
    if (!parsedLocation) {
        Engine::Log::Error(
            "--location (or QUINTARA_LOCATION) must be auto, off or LAT,LON[,ALT,ACCURACY]; found " +
            TerminalText::Escape(location));
        exitStatus = CannotRun;
        return std::nullopt;
    }
    options.location = *parsedLocation;
    const auto contentDirectory = ContentDirectory(content);
    // ContentDirectory has already logged the reason.
    if (!contentDirectory) {
        exitStatus = CannotRun;
        return std::nullopt;
    }
    options.contentDirectory = *contentDirectory;
    return options;
}

int QuintaraProgram::Main(int argc, char** argv) {
    int exitStatus = Passed;
    const auto options = ParseOptions(argc, argv, exitStatus);
    if (!options)
        return exitStatus;
    return options->headless ? RunHeadless(*options) : RunWindow(*options);
}

int QuintaraProgram::RunScript(Engine::World& world, Engine::ScriptableApp& app, Engine::CaptureLogSink& log,
                               WalkthroughScript& script, const RunOptions& options) {
    // The script starts from the first frame, as a window shows it.
    app.StepFrame();
    WalkthroughExecutor executor(world, app, log, options.screenshotDirectory);
    // Commands are fetched one at a time while the script runs, so an error in the script can
    // still turn up midway. ScriptStatus therefore looks at the script again after the run.
    const WalkthroughOutcome outcome = executor.Run([&script] { return script.Next(); });
    return ProgramSteps::ScriptStatus(outcome, script, options);
}

int QuintaraProgram::RunHeadless(const RunOptions& options) {
    WalkthroughScript script(options.script);
    if (const auto status = ProgramSteps::CheckScript(options, script))
        return *status;
    // The sinks outlive the world: its last objects may still log while they go.
    Engine::ConsoleLogSink console;
    // Made in every run because RunScript takes a reference to it; it receives messages only once
    // added to the world's logs.
    Engine::CaptureLogSink capture;
    Engine::World world;
    world.Logs().AddSink(console);
    // Only a script that looks back at the log keeps it, as a window does.
    if (script.LooksAtLog())
        world.Logs().AddSink(capture);
    // Seeded before the scene is built, so that random draws made while building follow the seed
    // too.
    ProgramSteps::Seed(world, options);
    Engine::SdlHeadlessApp app(
        world, {options.width, options.height, options.framesPerSecond, options.drawEveryFrame});
    // Needs the app, whose frame time sets how long a frame may wait.
    InstallWebAndLocation(world, options, app.FrameTime());
    if (!app.Ready() ||
        !ProgramSteps::BuildScene(world, app, options.contentDirectory, options.reducedMotion))
        return CannotRun;
    return RunScript(world, app, capture, script, options);
}

int QuintaraProgram::RunWindow(const RunOptions& options) {
    constexpr auto noDisplay = "No display to open the window on; run a script with --headless --script FILE";
    WalkthroughScript script(options.script);
    // An empty path means no script was given. The script object exists regardless but is then
    // never asked anything.
    const bool scripted = !options.script.empty();
    if (scripted)
        if (const auto status = ProgramSteps::CheckScript(options, script))
            return *status;
    // Tested before the world is made; opening the window can still fail, hence the second test
    // with the same message below.
    if (!Engine::SdlWindowApp::DisplayAnnounced()) {
        Engine::Log::Error(noDisplay);
        return CannotRun;
    }
    Engine::ConsoleLogSink console;
    Engine::CaptureLogSink capture;
    Engine::World world;
    world.Logs().AddSink(console);
    // Only a script that looks back at the log keeps it; an open-ended session keeps none of it.
    if (scripted && script.LooksAtLog())
        world.Logs().AddSink(capture);
    ProgramSteps::Seed(world, options);
    Engine::SdlWindowApp app(world, {450, 800, options.contentDirectory / "art" / "icon.png", scripted});
    if (!app.Ready()) {
        Engine::Log::Error(noDisplay);
        return CannotRun;
    }
    // In a scripted run no system opener is provided here, so a walkthrough that taps a link does
    // not start a browser through it.
    if (!scripted)
        world.Provide<Engine::UrlOpener>(std::make_unique<Engine::SystemUrlOpener>());
    // Zero, so that a frame in the window does not wait on the network or the decoding.
    InstallWebAndLocation(world, options, 0.0);
    if (!ProgramSteps::BuildScene(world, app, options.contentDirectory, options.reducedMotion))
        return CannotRun;
    // Without a script, the value the app's loop returns becomes the exit status.
    return scripted ? RunScript(world, app, capture, script, options) : app.Run();
}

} // namespace Corvane::Quintara::Runner
