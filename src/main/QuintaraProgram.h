#pragma once

#include "main/RunOptions.h"

#include <optional>

namespace Corvane::Quintara::Runner {

// The `quintara` executable: reads the command line, then opens the window or runs a
// walkthrough script headless. Exit status: 0 all went well; 1 an expectation failed; 2 the
// run could not start (bad options, an unreadable or malformed script, no display, no content).
class QuintaraProgram {
public:
    static int Main(int argc, char** argv);

    // The parsed options, or the exit status when the program must end here (help, bad options).
    static std::optional<RunOptions> ParseOptions(int argc, char** argv, int& exitStatus);
    static int RunHeadless(const RunOptions& options);
    static int RunWindow(const RunOptions& options);

private:
    static std::filesystem::path DefaultContentDirectory();
};

} // namespace Corvane::Quintara::Runner
