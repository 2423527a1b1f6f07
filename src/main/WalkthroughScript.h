#pragma once

#include "main/WalkthroughParser.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace Corvane::Quintara::Runner {

// A script file read line by line. The whole file is checked first, so that a malformed line
// stops the run before any command; then its commands are read one at a time as they run, so a
// long script costs no more memory than its longest line.
class WalkthroughScript {
public:
    explicit WalkthroughScript(std::filesystem::path file) : m_File(std::move(file)) {}

    // The first problem of the file (unreadable, a malformed line), or none when it may run.
    std::optional<ParseError> Check();
    // The next command; none at the end of the script, or when reading it again failed (Error()).
    std::optional<WalkthroughCommand> Next();
    // True once Check found an `expect log` or `expect log-match`: only then is the log kept.
    bool LooksAtLog() const { return m_LooksAtLog; }
    // Whether a command of this kind reads the log, so that the run must keep its lines.
    static bool LooksAtLog(WalkthroughCommand::Kind kind);
    // Set when the file could not be read again as it was checked.
    const std::optional<ParseError>& Error() const { return m_Error; }

private:
    bool ReadBoundedLine();
    std::optional<ParsedLine> ReadLine();
    ParseError Unreadable() const;

    std::filesystem::path m_File;
    std::ifstream m_Stream;
    std::string m_Line;
    int m_LineNumber = 0;
    std::optional<ParseError> m_Error;
    bool m_LooksAtLog = false;
};

} // namespace Corvane::Quintara::Runner
