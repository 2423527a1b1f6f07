/*
 * Turns the text of a walkthrough script into commands, or into one error that names its line.
 * Parse cuts the text at line feeds and gives each piece to ParseLine, which drops blank and
 * comment lines, splits the rest into tokens, finds the matching row of the Commands table and
 * lets that row's argument letters decide how the remaining tokens fill a WalkthroughCommand. The
 * helpers share no state: they report failure by returning an error text, where an empty string
 * means success. The first failure ends the parse, so a script comes back either whole or with no
 * commands.
 */
#include "main/WalkthroughParser.h"

#include "platform/core/TerminalText.h"
#include "platform/core/Toolchain.h"
#include "platform/device/KeyName.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace Corvane::Quintara::Runner {

namespace {

using Engine::TerminalText;

using Kind = WalkthroughCommand::Kind;

// Left in place, these three bytes would stick to the first token, and the first line would match
// neither '#' nor a command.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// What an editor saving "Unicode" writes first: little- or big-endian UTF-16.
constexpr std::string_view Utf16Marks[] = {"\xFF\xFE", "\xFE\xFF"};

struct Token {
    std::string text;
    // Keeps "tap" in quotes apart from the bare word: a quoted token can't name a command, and
    // only a quoted one can fill a Q argument.
    bool quoted = false;
};

// Argument letters: P a path, I a whole number >= 0, N a number, Q a quoted string, F a file name,
// K a key name (the rest of the line, so that "Page Down" may keep its space).
struct Syntax {
    std::string_view words;
    Kind kind;
    // One letter per argument, so the length of this string is also the number of arguments
    // ReadArguments demands.
    std::string_view arguments;
};

// Rows may stand in any order as long as no row's words are the leading words of another's, since
// FindSyntax takes the first match. A row's words are separated by exactly one space. A row with
// one N fills `seconds` and one with two fills `fraction`; any other number of Ns would be read
// but stored nowhere.
constexpr auto Commands = std::to_array<Syntax>({
    {"frames", Kind::Frames, "I"},
    {"wait", Kind::Wait, "N"},
    {"tap", Kind::Tap, "P"},
    {"tap-at", Kind::TapAt, "NN"},
    {"tap-text", Kind::TapText, "Q"},
    {"drag", Kind::Drag, "PPNN"},
    {"expect active", Kind::ExpectActive, "P"},
    {"expect inactive", Kind::ExpectInactive, "P"},
    {"expect text", Kind::ExpectText, "PQ"},
    {"expect interactable", Kind::ExpectInteractable, "P"},
    {"expect not-interactable", Kind::ExpectNotInteractable, "P"},
    {"expect screen", Kind::ExpectScreen, "I"},
    {"expect log", Kind::ExpectLog, "Q"},
    {"expect log-match", Kind::ExpectLogMatch, "Q"},
    {"expect opened", Kind::ExpectOpened, "Q"},
    {"expect picture", Kind::ExpectPicture, "PQ"},
    {"expect distances", Kind::ExpectDistances, "PQ"},
    {"screenshot", Kind::Screenshot, "F"},
    {"key", Kind::Key, "K"},
    {"expect focused", Kind::ExpectFocused, "P"},
    {"describe", Kind::Describe, ""},
    {"expect described", Kind::ExpectDescribed, "PQ"},
    {"expect no-log", Kind::ExpectNoLog, "Q"},
    {"share", Kind::Share, "F"},
    {"check-layout", Kind::CheckLayout, "P"},
});

// A key name is every word after `key`, joined by single spaces.
std::vector<Token> JoinKeyName(const Syntax& syntax, std::vector<Token> arguments) {
    // `key Page Down` arrives as two tokens and leaves as the single argument "Page Down". With a
    // quoted word among them the tokens stay apart, so the argument count in ReadArguments refuses
    // the line.
    if (syntax.arguments != "K" || arguments.size() < 2 ||
        std::any_of(arguments.begin(), arguments.end(), [](const Token& token) { return token.quoted; }))
        return arguments;
    Token joined;
    for (const Token& word : arguments)
        joined.text += (joined.text.empty() ? "" : " ") + word.text;
    return {joined};
}

bool IsSpace(char c) {
    // The carriage return counts as a space because lines are cut at '\n' alone: in a file with
    // CRLF line ends it would otherwise cling to the last argument.
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    return text;
}

// The character an escape stands for, or 0 when there is no such escape.
char Unescaped(char c) {
    switch (c) {
    case '"':
    case '\\':
        return c;
    case 'n':
        return '\n';
    default:
        return 0;
    }
}

// Reads the quoted string starting at `at` (just past its opening quote) into `token`.
std::string ReadQuoted(std::string_view line, std::size_t& at, Token& token) {
    // Set even for "", so that an empty quoted string still counts as an argument instead of
    // vanishing.
    token.quoted = true;
    while (true) {
        if (at == line.size())
            return "unterminated quoted string";
        const char c = line[at++];
        if (c == '"')
            break;
        if (c != '\\') {
            token.text += c;
            continue;
        }
        // A backslash as the last character of the line has nothing after it to look up, so it too
        // is reported as an unknown escape.
        const char escaped = at < line.size() ? Unescaped(line[at]) : 0;
        if (!escaped)
            return R"(unknown escape in quoted string (only \", \\ and \n))";
        token.text += escaped;
        ++at;
    }
    // Here `at` is just past the closing quote. Without this check "a"b would silently become two
    // tokens.
    if (at < line.size() && !IsSpace(line[at]))
        return "a quoted string must be followed by a space";
    return {};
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
        // A quote opens a string only at the start of a token; inside a bare word, as in a"b, it
        // is an ordinary character.
        if (line[at] == '"') {
            ++at;
            if (std::string error = ReadQuoted(line, at, token); !error.empty())
                return error;
        } else {
            const std::size_t start = at;
            while (at < line.size() && !IsSpace(line[at]))
                ++at;
            token.text = line.substr(start, at - start);
        }
        tokens.push_back(std::move(token));
    }
}

bool ParseWhole(const std::string& text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12x" fails although 12 was read from it. A number too
    // large for an int fails through `error`, and "-3" through the last test.
    return error == std::errc{} && end == text.data() + text.size() && value >= 0;
}

bool ParseNumber(const std::string& text, double& value) {
    const auto [end, error] = Engine::FromChars(text.data(), text.data() + text.size(), value);
    // Infinity and NaN are refused here because CheckRange relies on comparisons: NaN is neither
    // below 0 nor above the maximum, so it would pass as a wait.
    return error == std::errc{} && end == text.data() + text.size() && std::isfinite(value);
}

// A token as a report quotes it.
std::string Echo(const std::string& token) {
    return "'" + TerminalText::Excerpt(token) + "'";
}

// Screenshots are written inside the chosen folder only: a plain file name, nothing that walks.
bool IsPlainFileName(const std::string& name) {
    // Refusing a leading dot rules out "." and "..", and the letters allowed below include no
    // slash or backslash, so a name can't point into another folder: "shot-1.png" passes,
    // "a/b.png" doesn't.
    if (name.empty() || name.front() == '.' || name.size() > WalkthroughParser::MaxNameBytes)
        return false;
    for (const char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'))
            return false;
    return true;
}

// The row whose words the line starts with (unquoted), and how many tokens they take.
const Syntax* FindSyntax(const std::vector<Token>& tokens, std::size_t& used) {
    for (const Syntax& syntax : Commands) {
        std::size_t index = 0;
        std::string_view words = syntax.words;
        bool matches = true;
        while (matches && !words.empty()) {
            const std::size_t space = std::min(words.find(' '), words.size());
            // Tokens are compared whole, so "expect log-match" doesn't match the row "expect log".
            // The index test comes first because a line may have fewer tokens than the row has
            // words.
            matches = index < tokens.size() && !tokens[index].quoted &&
                      tokens[index].text == words.substr(0, space);
            ++index;
            // The last word has no space after it; the limit keeps the removal from running past
            // the end.
            words.remove_prefix(std::min(space + 1, words.size()));
        }
        if (matches) {
            used = index;
            return &syntax;
        }
    }
    return nullptr;
}

// The limits a command's values must keep, beyond their kind of number.
std::string CheckRange(const WalkthroughCommand& command) {
    switch (command.kind) {
    case Kind::Frames:
        if (command.count > WalkthroughParser::MaxFrames)
            return fmt::format("at most {} frames at a time, found {}", WalkthroughParser::MaxFrames,
                               command.count);
        return {};
    case Kind::Wait:
        if (command.seconds < 0.0 || command.seconds > WalkthroughParser::MaxWaitSeconds)
            return fmt::format("a wait lasts from 0 to {} seconds, found {}",
                               WalkthroughParser::MaxWaitSeconds, command.seconds);
        return {};
    case Kind::TapAt:
        if (command.fraction.x < 0.0f || command.fraction.x > 1.0f || command.fraction.y < 0.0f ||
            command.fraction.y > 1.0f)
            return "tap-at takes fractions of the screen from 0 to 1";
        return {};
    case Kind::ExpectDistances:
        // Only blank text is refused at this point; whether the rest really consists of numbers
        // isn't examined.
        if (command.text.find_first_not_of(' ') == std::string::npos)
            return "expected the distances as numbers between the quotes, found none";
        return {};
    default:
        return {};
    }
}

std::string ReadArguments(const Syntax& syntax, const std::vector<Token>& arguments,
                          WalkthroughCommand& command) {
    // Must come before the loop, which uses the same index for the tokens and for the letters.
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
                return "expected a whole number >= 0, found " + Echo(token.text);
            break;
        case 'N': {
            double value = 0.0;
            if (token.quoted || !ParseNumber(token.text, value))
                return "expected a number, found " + Echo(token.text);
            numbers.push_back(value);
            break;
        }
        case 'Q':
            if (!token.quoted)
                return "expected a quoted string, found " + Echo(token.text);
            command.text = token.text;
            break;
        case 'K': {
            const auto key = token.quoted ? std::nullopt : Engine::KeyName::Parse(token.text);
            if (!key)
                return "expected a key name (Tab, Shift+Tab, Return, Space, Escape, Backspace, Alt+Left, "
                       "AC Back, Up, Down, PageUp, PageDown, Home, End), found " +
                       Echo(token.text);
            command.key = *key;
            break;
        }
        case 'F':
            if (!IsPlainFileName(token.text))
                return fmt::format("a screenshot name is a plain file name of at most {} letters, digits, "
                                   "'_', '-' and '.', found {}",
                                   WalkthroughParser::MaxNameBytes, Echo(token.text));
            command.text = token.text;
            break;
        }
    }
    if (numbers.size() == 1)
        command.seconds = numbers[0];
    else if (numbers.size() == 2)
        command.fraction = {static_cast<float>(numbers[0]), static_cast<float>(numbers[1])};
    return CheckRange(command);
}

} // namespace

ParsedLine WalkthroughParser::ParseLine(std::string_view line, int lineNumber) {
    // Measured before the byte-order mark is removed, so the mark counts towards the limit: 65536
    // bytes pass, 65537 don't.
    if (line.size() > MaxLineBytes)
        return {std::nullopt,
                ParseError{lineNumber, fmt::format("a line holds at most {} bytes", MaxLineBytes)}};
    if (lineNumber == 1 && line.starts_with(ByteOrderMark))
        line.remove_prefix(ByteOrderMark.size());
    if (lineNumber == 1 && std::any_of(std::begin(Utf16Marks), std::end(Utf16Marks),
                                       [&](std::string_view mark) { return line.starts_with(mark); }))
        return {std::nullopt, ParseError{lineNumber, "the script is saved as UTF-16; save it as UTF-8"}};
    // A comment is prose: quotes in it are not read as a command's.
    const std::string_view trimmed = Trimmed(line);
    // Neither a command nor an error tells the caller to skip the line. A '#' further along a line
    // starts no comment; it is part of an argument.
    if (trimmed.empty() || trimmed.starts_with('#'))
        return {};
    std::vector<Token> tokens;
    std::string error = Tokenize(line, tokens);
    WalkthroughCommand command;
    std::size_t used = 0;
    const Syntax* syntax = error.empty() ? FindSyntax(tokens, used) : nullptr;
    // The line isn't blank, so a successful split yields at least one token and tokens[0] exists.
    // The second word is shown too because many commands take two, as in "expect screen".
    if (error.empty() && !syntax)
        error = "unknown command " + Echo(tokens[0].text + (tokens.size() > 1 ? " " + tokens[1].text : ""));
    if (syntax) {
        command.kind = syntax->kind;
        // The command's own words are skipped: for `expect text Title "Hi"`, `used` is 2 and the
        // arguments are Title and Hi.
        error = ReadArguments(
            *syntax, JoinKeyName(*syntax, {tokens.begin() + static_cast<long>(used), tokens.end()}), command);
    }
    if (!error.empty())
        return {std::nullopt, ParseError{lineNumber, std::move(error)}};
    command.lineNumber = lineNumber;
    command.source = TerminalText::Excerpt(Trimmed(line));
    return {std::move(command), std::nullopt};
}

ParsedScript WalkthroughParser::Parse(std::string_view source) {
    ParsedScript script;
    int lineNumber = 0;
    std::size_t start = 0;
    // With `<=`, an empty source and the empty piece after a final line feed are still parsed,
    // harmlessly, as blank lines. Moving `start` to one past the end then stops the loop.
    while (start <= source.size()) {
        const std::size_t end = std::min(source.find('\n', start), source.size());
        ParsedLine parsed = ParseLine(source.substr(start, end - start), ++lineNumber);
        start = end + 1;
        if (parsed.error) {
            script.commands.clear();
            script.error = std::move(parsed.error);
            return script;
        }
        if (parsed.command)
            script.commands.push_back(std::move(*parsed.command));
    }
    return script;
}

} // namespace Corvane::Quintara::Runner
