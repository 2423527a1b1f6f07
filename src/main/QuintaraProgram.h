#pragma once

#include "main/RunOptions.h"

#include <optional>
#include <string>

namespace Engine {
class CaptureLogSink;
class ScriptableApp;
class World;
} // namespace Engine

namespace Corvane::Quintara::Runner {

class WalkthroughScript;

// The `quintara` executable: reads the command line, then opens the window or runs a
// walkthrough script, headless or in the window. Exit status: 0 all went well; 1 an expectation
// failed; 2 the run could not start (bad options, an unreadable or malformed script, no display,
// missing or malformed content).
class QuintaraProgram {
public:
    static int Main(int argc, char** argv);

    // The parsed options, or the exit status when the program must end here (help, bad options).
    static std::optional<RunOptions> ParseOptions(int argc, char** argv, int& exitStatus);
    static int RunHeadless(const RunOptions& options);
    static int RunWindow(const RunOptions& options);

private:
    static std::optional<std::filesystem::path> ContentDirectory(const std::filesystem::path& option);
    static bool ReadReducedMotion(bool flag, RunOptions& options);
    static bool ReadSeed(const std::string& option, RunOptions& options);
    static int RunScript(Engine::World& world, Engine::ScriptableApp& app, Engine::CaptureLogSink& log,
                         WalkthroughScript& script, const RunOptions& options);
};

} // namespace Corvane::Quintara::Runner
