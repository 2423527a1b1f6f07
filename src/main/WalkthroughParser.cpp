#include "main/WalkthroughParser.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace Corvane::Quintara::Runner {

namespace {

using Kind = WalkthroughCommand::Kind;

struct Token {
    std::string text;
    bool quoted = false;
};

// Argument letters: P a path, I a whole number >= 0, N a number, Q a quoted string, F a file name.
struct Syntax {
    std::string_view words;
    Kind kind;
    std::string_view arguments;
};

constexpr std::array<Syntax, 14> Commands{{
    {"frames", Kind::Frames, "I"},
    {"wait", Kind::Wait, "N"},
    {"tap", Kind::Tap, "P"},
    {"drag", Kind::Drag, "PPNN"},
    {"expect active", Kind::ExpectActive, "P"},
    {"expect inactive", Kind::ExpectInactive, "P"},
    {"expect text", Kind::ExpectText, "PQ"},
    {"expect interactable", Kind::ExpectInteractable, "P"},
    {"expect not-interactable", Kind::ExpectNotInteractable, "P"},
    {"expect screen", Kind::ExpectScreen, "I"},
    {"expect log", Kind::ExpectLog, "Q"},
    {"expect opened", Kind::ExpectOpened, "Q"},
    {"expect distances", Kind::ExpectDistances, "PQ"},
    {"screenshot", Kind::Screenshot, "F"},
}};

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Splits a line at spaces; a quoted string is one token. Returns an error text when malformed.
std::string Tokenize(std::string_view line, std::vector<Token>& tokens) {
    std::size_t at = 0;
    while (true) {
        while (at < line.size() && IsSpace(line[at]))
            ++at;
        if (at == line.size())
            return {};
        Token token;
        if (line[at] == '"') {
            token.quoted = true;
            ++at;
            while (true) {
                if (at == line.size())
                    return "unterminated quoted string";
                const char c = line[at++];
                if (c == '"')
                    break;
                if (c == '\\') {
                    if (at == line.size() || (line[at] != '"' && line[at] != '\\'))
                        return "unknown escape in quoted string (only \\\" and \\\\)";
                    token.text += line[at++];
                } else {
                    token.text += c;
                }
            }
            if (at < line.size() && !IsSpace(line[at]))
                return "a quoted string must be followed by a space";
        } else {
            while (at < line.size() && !IsSpace(line[at]))
                token.text += line[at++];
        }
        tokens.push_back(std::move(token));
    }
}

bool ParseWhole(const std::string& text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && value >= 0;
}

bool ParseNumber(const std::string& text, double& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && std::isfinite(value);
}

// Screenshots are written inside the chosen folder only: a plain file name, nothing that walks.
bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name.front() == '.')
        return false;
    for (const char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'))
            return false;
    return true;
}

const Syntax* FindSyntax(const std::vector<Token>& tokens, std::size_t& used) {
    for (const Syntax& syntax : Commands) {
        std::istringstream words{std::string(syntax.words)};
        std::string word;
        std::size_t index = 0;
        bool matches = true;
        while (words >> word)
            matches =
                matches && index < tokens.size() && !tokens[index].quoted && tokens[index++].text == word;
        if (matches) {
            used = index;
            return &syntax;
        }
    }
    return nullptr;
}

std::string ReadArguments(const Syntax& syntax, const std::vector<Token>& arguments,
                          WalkthroughCommand& command) {
    if (arguments.size() != syntax.arguments.size())
        return "'" + std::string(syntax.words) + "' takes " + std::to_string(syntax.arguments.size()) +
               " argument(s), found " + std::to_string(arguments.size());
    int paths = 0;
    std::vector<double> numbers;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const Token& token = arguments[i];
        switch (syntax.arguments[i]) {
        case 'P':
            if (token.text.empty())
                return "empty path";
            (paths++ == 0 ? command.path : command.target) = token.text;
            break;
        case 'I':
            if (token.quoted || !ParseWhole(token.text, command.count))
                return "expected a whole number >= 0, found '" + token.text + "'";
            break;
        case 'N': {
            double value = 0.0;
            if (token.quoted || !ParseNumber(token.text, value))
                return "expected a number, found '" + token.text + "'";
            numbers.push_back(value);
            break;
        }
        case 'Q':
            if (!token.quoted)
                return "expected a quoted string, found '" + token.text + "'";
            command.text = token.text;
            break;
        case 'F':
            if (!IsPlainFileName(token.text))
                return "a screenshot name is a plain file name (letters, digits, '_', '-', '.'), found '" +
                       token.text + "'";
            command.text = token.text;
            break;
        }
    }
    if (command.kind == Kind::Wait) {
        if (numbers[0] < 0.0)
            return "cannot wait a negative time";
        command.seconds = numbers[0];
    } else if (command.kind == Kind::ExpectDistances) {
        if (command.text.find_first_not_of(' ') == std::string::npos)
            return "expected the distances as numbers between the quotes, found none";
    } else if (command.kind == Kind::Drag) {
        command.fraction = {static_cast<float>(numbers[0]), static_cast<float>(numbers[1])};
    }
    return {};
}

} // namespace

ParsedScript WalkthroughParser::Parse(std::string_view source) {
    ParsedScript script;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= source.size()) {
        const std::size_t end = std::min(source.find('\n', start), source.size());
        const std::string_view line = source.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        std::vector<Token> tokens;
        std::string error = Tokenize(line, tokens);
        if (error.empty() && (tokens.empty() || (!tokens[0].quoted && tokens[0].text.starts_with('#'))))
            continue;
        WalkthroughCommand command;
        std::size_t used = 0;
        const Syntax* syntax = error.empty() ? FindSyntax(tokens, used) : nullptr;
        if (error.empty() && !syntax)
            error =
                "unknown command '" + tokens[0].text + (tokens.size() > 1 ? " " + tokens[1].text : "") + "'";
        if (syntax) {
            command.kind = syntax->kind;
            error = ReadArguments(*syntax, {tokens.begin() + static_cast<long>(used), tokens.end()}, command);
        }
        if (!error.empty()) {
            script.commands.clear();
            script.error = ParseError{lineNumber, std::move(error)};
            return script;
        }
        command.lineNumber = lineNumber;
        std::string_view trimmed = line;
        while (!trimmed.empty() && IsSpace(trimmed.back()))
            trimmed.remove_suffix(1);
        while (!trimmed.empty() && IsSpace(trimmed.front()))
            trimmed.remove_prefix(1);
        command.source = std::string(trimmed);
        script.commands.push_back(std::move(command));
    }
    return script;
}

ParsedScript WalkthroughParser::ParseFile(const std::filesystem::path& file) {
    std::error_code error;
    std::ifstream stream;
    if (std::filesystem::is_regular_file(file, error))
        stream.open(file, std::ios::binary);
    std::ostringstream contents;
    if (stream.is_open())
        contents << stream.rdbuf();
    if (!stream.is_open() || stream.bad()) {
        ParsedScript unreadable;
        unreadable.error = ParseError{0, "cannot read the script " + file.string()};
        return unreadable;
    }
    return Parse(contents.str());
}

} // namespace Corvane::Quintara::Runner
