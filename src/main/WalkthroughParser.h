#pragma once

#include "main/WalkthroughCommand.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Quintara::Runner {

struct ParseError {
    int lineNumber = 0; // 0: the script as a whole (it could not be read)
    std::string message;
};

struct ParsedLine {
    std::optional<WalkthroughCommand> command; // none for a blank line or a comment
    std::optional<ParseError> error;
};

struct ParsedScript {
    std::vector<WalkthroughCommand> commands;
    std::optional<ParseError> error; // set: the script must not run at all
};

// Reads the walkthrough language: one command per line, blank lines and lines starting with '#'
// ignored, arguments split at spaces, quoted strings with \" (a quote), \\ (a backslash) and \n
// (a line feed). A UTF-8 byte-order mark before the first line is skipped.
class WalkthroughParser {
public:
    // A walkthrough means at most minutes of app time; more is a slip of the keyboard (or a
    // script that would never end), refused before anything runs.
    static constexpr int MaxFrames = 36'000;
    static constexpr double MaxWaitSeconds = 600.0;
    // No command needs more; a longer line is refused without being held whole.
    static constexpr std::size_t MaxLineBytes = 64 * 1024;
    // Screenshot names stay well inside a file system's limit of 255 bytes.
    static constexpr std::size_t MaxNameBytes = 200;

    static ParsedLine ParseLine(std::string_view line, int lineNumber);
    static ParsedScript Parse(std::string_view source);
};

} // namespace Corvane::Quintara::Runner
