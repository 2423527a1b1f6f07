#pragma once

#include "main/WalkthroughCommand.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Quintara::Runner {

struct ParseError {
    int lineNumber = 0; // 0: the script as a whole (it could not be read)
    std::string message;
};

struct ParsedScript {
    std::vector<WalkthroughCommand> commands;
    std::optional<ParseError> error; // set: the script must not run at all
};

// Reads the walkthrough language: one command per line, blank lines and lines starting with '#'
// ignored, arguments split at spaces, quoted strings with \" and \\ escapes.
class WalkthroughParser {
public:
    static ParsedScript Parse(std::string_view source);
    static ParsedScript ParseFile(const std::filesystem::path& file);
};

} // namespace Corvane::Quintara::Runner
