/*
 * Checks how walkthrough text becomes commands, first from a string through
 * WalkthroughParser::Parse and then from a file through WalkthroughScript. Parse gives either a
 * list of commands or an error with a line number and a message. A WalkthroughScript is first
 * checked as a whole and then hands out its commands through Next until that returns nothing,
 * which can mean the end or an error, so Error has to be asked afterwards. Scripts for the file
 * tests are written to the temp folder by WriteScript.
 */
#include "main/WalkthroughParser.h"

#include "main/WalkthroughScript.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using Corvane::Quintara::Runner::WalkthroughCommand;
using Corvane::Quintara::Runner::WalkthroughParser;
using Corvane::Quintara::Runner::WalkthroughScript;
using Kind = WalkthroughCommand::Kind;

// Leaves the other fields at their defaults. Expected and parsed commands are compared as a whole,
// so a field the parser fills without need fails a case just as a wrong value does.
WalkthroughCommand Command(Kind kind) {
    WalkthroughCommand command;
    command.kind = kind;
    return command;
}

TEST(WalkthroughParser, ReadsEveryCommand) {
    struct Case {
        std::string line;
        WalkthroughCommand expected;
    };
    auto frames = Command(Kind::Frames);
    frames.count = 12;
    auto wait = Command(Kind::Wait);
    wait.seconds = 1.5;
    auto tap = Command(Kind::Tap);
    tap.path = "Canvas/Screens/Intro/Next";
    auto tapAt = Command(Kind::TapAt);
    tapAt.fraction = {0.25f, 1.0f};
    auto tapText = Command(Kind::TapText);
    tapText.text = "TRÂNSITO";
    auto drag = Command(Kind::Drag);
    drag.path = "Canvas/**/Pin02";
    drag.target = "Canvas/**/Pyramid";
    drag.fraction = {0.5f, 0.25f};
    auto active = Command(Kind::ExpectActive);
    active.path = "Canvas/Screens/Select";
    auto inactive = Command(Kind::ExpectInactive);
    inactive.path = "Canvas/Screens/Intro";
    auto text = Command(Kind::ExpectText);
    text.path = "Canvas/**/Counter";
    text.text = "0/5";
    auto interactable = Command(Kind::ExpectInteractable);
    interactable.path = "Canvas/**/Next";
    auto notInteractable = Command(Kind::ExpectNotInteractable);
    notInteractable.path = "Canvas/**/Next";
    auto screen = Command(Kind::ExpectScreen);
    screen.count = 3;
    auto log = Command(Kind::ExpectLog);
    log.text = "MORE Stressor Trabalho - 57.3%";
    auto logMatch = Command(Kind::ExpectLogMatch);
    logMatch.text = "MORE Stressor * - ?7.3%";
    auto opened = Command(Kind::ExpectOpened);
    opened.text = "https://example.com/blog";
    auto picture = Command(Kind::ExpectPicture);
    picture.path = "Canvas/**/Counter";
    picture.text = "counter-unlocked";
    auto shot = Command(Kind::Screenshot);
    shot.text = "01-intro";
    auto backTab = Command(Kind::Key);
    // The flags after the key are modifiers: the first is set for Shift here, and the second for
    // Alt in altLeft.
    backTab.key = {Engine::Key::Tab, true, false, false};
    auto pageDown = Command(Kind::Key);
    pageDown.key = {Engine::Key::PageDown};
    auto altLeft = Command(Kind::Key);
    altLeft.key = {Engine::Key::Left, false, true, false};
    auto androidBack = Command(Kind::Key);
    androidBack.key = {Engine::Key::Back};
    auto focused = Command(Kind::ExpectFocused);
    focused.path = "Canvas/**/Pin0";
    auto describe = Command(Kind::Describe);
    auto described = Command(Kind::ExpectDescribed);
    described.path = "Canvas/**/Pin0";
    described.text = "slider \"CASAL\" 57.3%";
    auto noLog = Command(Kind::ExpectNoLog);
    noLog.text = "* 5?%";
    auto share = Command(Kind::Share);
    share.text = "card";
    const std::vector<Case> cases = {
        {"frames 12", frames},
        {"wait 1.5", wait},
        {"tap Canvas/Screens/Intro/Next", tap},
        {"tap-at 0.25 1", tapAt},
        {"tap-text \"TRÂNSITO\"", tapText},
        {"drag Canvas/**/Pin02 Canvas/**/Pyramid 0.5 0.25", drag},
        {"expect active Canvas/Screens/Select", active},
        {"expect inactive Canvas/Screens/Intro", inactive},
        {"expect text Canvas/**/Counter \"0/5\"", text},
        {"expect interactable Canvas/**/Next", interactable},
        {"expect not-interactable Canvas/**/Next", notInteractable},
        {"expect screen 3", screen},
        {"expect log \"MORE Stressor Trabalho - 57.3%\"", log},
        {"expect log-match \"MORE Stressor * - ?7.3%\"", logMatch},
        {"expect opened \"https://example.com/blog\"", opened},
        {"expect picture Canvas/**/Counter \"counter-unlocked\"", picture},
        {"screenshot 01-intro", shot},
        {"key Shift+Tab", backTab},
        {"key Page Down", pageDown},
        {"key   page   down", pageDown},
        {"key PageDown", pageDown},
        {"key Alt+Left", altLeft},
        {"key AC Back", androidBack},
        {"expect focused Canvas/**/Pin0", focused},
        {"describe", describe},
        {"expect described Canvas/**/Pin0 \"slider \\\"CASAL\\\" 57.3%\"", described},
        {"expect no-log \"* 5?%\"", noLog},
        {"share card", share},
    };
    // Takes a copy of each case, since the line number and source are filled in before the
    // comparison. The source is the line as written: `key   page   down` keeps its inner spaces
    // there, although it yields the same key as `key Page Down`.
    for (auto [line, expected] : cases) {
        const auto script = WalkthroughParser::Parse(line);
        ASSERT_FALSE(script.error) << line << ": " << script.error->message;
        ASSERT_EQ(script.commands.size(), 1u) << line;
        expected.lineNumber = 1;
        expected.source = line;
        EXPECT_EQ(script.commands[0], expected) << line;
    }
}

TEST(WalkthroughParser, SkipsBlankLinesAndCommentsAndCountsLines) {
    const auto script =
        WalkthroughParser::Parse("# a walkthrough\n\n   \n  frames 1  \r\n\t# indented comment\nwait 0\n"
                                 "# a comment quoting \"RESET!\", or an open \" quote\n");
    ASSERT_FALSE(script.error);
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].lineNumber, 4);
    EXPECT_EQ(script.commands[0].source, "frames 1");
    EXPECT_EQ(script.commands[1].lineNumber, 6);
}

TEST(WalkthroughParser, QuotedStringsKeepSpacesAndEscapes) {
    // A backslash is an ordinary character in these raw literals, so the parser itself gets to see
    // the escapes. An escaped backslash followed by `n` must stay a backslash and an `n`, which
    // means the second backslash may not start another escape.
    const struct {
        std::string line;
        std::string text;
    } cases[] = {
        {R"(expect log "two  spaces")", "two  spaces"},
        {R"(expect log "say \"olá\"")", "say \"olá\""},
        {R"(expect log "back\\slash")", "back\\slash"},
        {R"(expect log "two\nlines")", "two\nlines"},
        {R"(expect log "not \\n a break")", "not \\n a break"},
        {R"(expect log "")", ""},
        {R"(expect log "# not a comment")", "# not a comment"},
        {R"(expect text "Canvas/My Title" "Coração")", "Coração"},
    };
    for (const auto& [line, text] : cases) {
        const auto script = WalkthroughParser::Parse(line);
        ASSERT_FALSE(script.error) << line << ": " << script.error->message;
        EXPECT_EQ(script.commands.at(0).text, text) << line;
    }
    EXPECT_EQ(WalkthroughParser::Parse(R"(expect text "Canvas/My Title" "x")").commands.at(0).path,
              "Canvas/My Title");
}

TEST(WalkthroughParser, MalformedLinesNameTheLineAndRunNothing) {
    // Covers unknown words, missing or surplus arguments, bad numbers, unquoted text, broken
    // quoting, screenshot names that are more than a plain file name, and unknown keys.
    // Comparisons with `nan` are false, so a test for being too small or too large does not catch
    // it. In the case with "trailing", the last quote is escaped and so does not close the string.
    const std::string malformed[] = {
        "jump 3",
        "expect visible Canvas/X",
        "expect",
        "frames",
        "frames 2 3",
        "frames -1",
        "frames 1.5",
        "frames many",
        "wait -0.5",
        "wait soon",
        "wait nan",
        "wait 1e308",
        "wait 600.5",
        "frames 36001",
        "frames 99999999999",
        "tap-at 0.5",
        "tap-at 1.5 0.5",
        "tap-at 0.5 -0.1",
        "tap",
        "tap A B",
        "tap-text",
        "tap-text Trabalho",
        R"(tap-text "Um" "Dois")",
        "drag A B 0.5",
        "drag A B x 1",
        "expect text Canvas/X unquoted",
        "expect text Canvas/X",
        R"(expect log "unterminated)",
        R"(expect log "bad \t escape")",
        R"(expect log "trailing \")",
        R"(expect log "glued"tail)",
        "expect log bare",
        "expect opened https://example.com",
        "expect screen one",
        R"(tap "")",
        "screenshot ../outside",
        "screenshot sub/shot",
        "screenshot .hidden",
        "screenshot",
        R"("frames" 1)",
        "key",
        "key F13",
        "key Shift+",
        R"(key "Tab")",
        "describe Canvas/X",
        "expect focused",
        "expect described Canvas/X",
        "expect no-log bare",
    };
    for (const auto& line : malformed) {
        const auto script = WalkthroughParser::Parse("frames 1\n# fine so far\n" + line + "\nframes 1");
        ASSERT_TRUE(script.error) << line;
        EXPECT_EQ(script.error->lineNumber, 3) << line;
        EXPECT_FALSE(script.error->message.empty()) << line;
        EXPECT_TRUE(script.commands.empty()) << line;
    }
}

TEST(WalkthroughParser, BoundsFramesAndWaitsToWhatAWalkthroughCanMean) {
    EXPECT_FALSE(WalkthroughParser::Parse("frames " + std::to_string(WalkthroughParser::MaxFrames)).error);
    EXPECT_FALSE(WalkthroughParser::Parse("wait 600").error);
    EXPECT_FALSE(WalkthroughParser::Parse("tap-at 0 1").error);
}

// The longest line and name it takes, and one byte more, which it refuses naming the bound.
TEST(WalkthroughParser, BoundsLinesAndScreenshotNames) {
    // The command without its text is 13 bytes, so under the bound of 65536 the text can hold
    // 65523 letters. The byte too many is a trailing space, which shows that the length is taken
    // before the line is trimmed.
    const std::string quote = "expect log \"\"";
    const std::string longest =
        "expect log \"" + std::string(WalkthroughParser::MaxLineBytes - quote.size(), 'a') + "\"";
    ASSERT_EQ(longest.size(), WalkthroughParser::MaxLineBytes);
    const auto accepted = WalkthroughParser::Parse(longest);
    ASSERT_FALSE(accepted.error) << accepted.error->message;
    EXPECT_EQ(accepted.commands.at(0).text.size(), WalkthroughParser::MaxLineBytes - quote.size());
    const auto refused = WalkthroughParser::Parse("frames 1\n" + longest + " ");
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->lineNumber, 2);
    EXPECT_EQ(refused.error->message, "a line holds at most 65536 bytes");

    const std::string name(WalkthroughParser::MaxNameBytes, 'n');
    EXPECT_FALSE(WalkthroughParser::Parse("screenshot " + name).error);
    const auto tooLong = WalkthroughParser::Parse("screenshot " + name + "n");
    ASSERT_TRUE(tooLong.error);
    EXPECT_NE(tooLong.error->message.find("at most 200"), std::string::npos) << tooLong.error->message;
}

// What a report quotes of a long line or token is its start, with the full size.
TEST(WalkthroughParser, ReportsQuoteTheStartOfLongLinesOnly) {
    const std::string word(5000, 'x');
    const auto unknown = WalkthroughParser::Parse(word);
    ASSERT_TRUE(unknown.error);
    EXPECT_EQ(unknown.error->message, "unknown command '" + std::string(200, 'x') + "... (5000 bytes)'");
    // The command word, space and quotes add 13 bytes to the 5000, hence 5013 in the report. Only
    // the source is cut to its first 200 bytes; the text that the command works with stays
    // complete.
    const std::string line = "expect log \"" + word + "\"";
    const auto command = WalkthroughParser::Parse(line).commands.at(0);
    EXPECT_EQ(command.text, word);
    EXPECT_EQ(command.source, line.substr(0, 200) + "... (5013 bytes)");
}

TEST(WalkthroughParser, NamesAScriptSavedAsUtf16) {
    using namespace std::string_literals;
    // The `s` suffix keeps the zero bytes, at which a conversion from a plain char pointer would
    // stop. The first mark is a literal of its own because a hex escape takes in all hex digits
    // that follow, and `f` is one. An octal escape ends after three digits, so `\0001` is a zero
    // byte and then the digit 1. The two scripts carry the two byte orders.
    for (const std::string& script : {"\xFF\xFE"s + "f\0r\0a\0m\0e\0s\0 \0001\0"s, "\xFE\xFF\0f\0r"s}) {
        const auto parsed = WalkthroughParser::Parse(script);
        ASSERT_TRUE(parsed.error);
        EXPECT_EQ(parsed.error->lineNumber, 1);
        EXPECT_EQ(parsed.error->message, "the script is saved as UTF-16; save it as UTF-8");
    }
}

TEST(WalkthroughParser, SkipsAByteOrderMarkOnTheFirstLineOnly) {
    // The literal is split because `\xBF` directly followed by the `f` of `frames` would be read
    // as one escape. The source must come out without the mark.
    const auto script = WalkthroughParser::Parse("\xEF\xBB\xBF"
                                                 "frames 2\nwait 0");
    ASSERT_FALSE(script.error) << script.error->message;
    EXPECT_EQ(script.commands.at(0).count, 2);
    EXPECT_EQ(script.commands.at(0).source, "frames 2");
    const auto second = WalkthroughParser::Parse("frames 2\n\xEF\xBB\xBF"
                                                 "wait 0");
    ASSERT_TRUE(second.error);
    EXPECT_EQ(second.error->lineNumber, 2);
}

// Binary mode lets line endings and byte order marks reach the file unchanged. The temporary
// stream closes at the end of its statement, so the file is complete when the path is returned. An
// existing file of that name is overwritten.
std::filesystem::path WriteScript(const std::string& name, const std::string& text) {
    const auto file = std::filesystem::path(testing::TempDir()) / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::vector<WalkthroughCommand> ReadAll(WalkthroughScript& script) {
    std::vector<WalkthroughCommand> commands;
    while (auto command = script.Next())
        commands.push_back(std::move(*command));
    return commands;
}

TEST(WalkthroughScript, ChecksTheWholeFileThenHandsOutItsCommandsOneByOne) {
    WalkthroughScript script(
        WriteScript("walkthrough-script.txt", "\xEF\xBB\xBF# start\nframes 2\n\nexpect screen 0\n"));
    ASSERT_FALSE(script.Check());
    const auto commands = ReadAll(script);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].lineNumber, 2);
    EXPECT_EQ(commands[1].kind, Kind::ExpectScreen);
    EXPECT_EQ(commands[1].lineNumber, 4);
    EXPECT_FALSE(script.Error());
}

// Only a script that looks back at the log has it kept, so a long script without one holds none.
TEST(WalkthroughScript, TellsWhetherItLooksAtTheLog) {
    const struct {
        const char* text;
        bool looks;
    } cases[] = {
        {"frames 2\nexpect screen 0\n# expect log \"x\"\n", false},
        {"frames 2\nexpect log \"RESET!\"\n", true},
        {"expect log-match \"*\"\nframes 1\n", true},
        {"frames 1\nexpect no-log \"error: *\"\n", true},
    };
    for (const auto& c : cases) {
        WalkthroughScript script(WriteScript("walkthrough-log.txt", c.text));
        // LooksAtLog is asked after Check and before any Next, so the answer must be known before
        // the first command runs. The expectation inside a comment does not count.
        ASSERT_FALSE(script.Check()) << c.text;
        EXPECT_EQ(script.LooksAtLog(), c.looks) << c.text;
    }
}

TEST(WalkthroughScript, AMalformedLineAnywhereStopsItBeforeItRuns) {
    WalkthroughScript script(WriteScript("walkthrough-bad.txt", "frames 1\nframes 2\njump\n"));
    const auto error = script.Check();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->lineNumber, 3);
}

// A line of any length is refused by its number without being held whole; the lines around it
// keep their numbers.
TEST(WalkthroughScript, RefusesAnOverlongLineWhereverItIs) {
    const std::string huge(8 * WalkthroughParser::MaxLineBytes, 'z');
    for (const std::string& text : {huge, "frames 1\n" + huge + "\nframes 1\n", "frames 1\n\n" + huge}) {
        WalkthroughScript script(WriteScript("walkthrough-long.txt", text));
        const auto error = script.Check();
        ASSERT_TRUE(error);
        // `frames 1` is 8 bytes, so a double line feed at offset 8 identifies the text with a
        // blank second line, where the long line is the third. If the text neither starts with the
        // long line nor has that blank line, the long line is the second.
        EXPECT_EQ(error->lineNumber, text.starts_with('z') ? 1 : text.find("\n\n") == 8 ? 3 : 2);
        EXPECT_EQ(error->message, "a line holds at most 65536 bytes");
    }
}

// Checked whole but read as it runs: a line made malformed after the check (past what the
// reader holds at a time) stops the run there.
TEST(WalkthroughScript, AFileChangedAfterItsCheckStopsAtTheChangedLine) {
    std::string lines;
    for (int i = 0; i < 5000; ++i)
        lines += "frames 0\n";
    const auto file = WriteScript("walkthrough-changed.txt", lines);
    WalkthroughScript script(file);
    ASSERT_FALSE(script.Check());
    ASSERT_TRUE(script.Next());
    lines.replace(3999 * 9, 8, "jump 999");
    std::ofstream(file, std::ios::binary) << lines;
    int commands = 1;
    while (script.Next())
        ++commands;
    EXPECT_EQ(commands, 3999);
    ASSERT_TRUE(script.Error());
    EXPECT_EQ(script.Error()->lineNumber, 4000);
}

TEST(WalkthroughScript, ReportsUnreadableFiles) {
    // A missing path and a folder both count as unreadable. No line is to blame, so the line
    // number is 0 and the message names the path. After the failed Check, Next gives nothing.
    const std::filesystem::path unreadable[] = {"/nonexistent/script.txt", testing::TempDir()};
    for (const auto& file : unreadable) {
        WalkthroughScript script(file);
        const auto error = script.Check();
        ASSERT_TRUE(error) << file;
        EXPECT_EQ(error->lineNumber, 0);
        EXPECT_NE(error->message.find(file.string()), std::string::npos) << error->message;
        EXPECT_FALSE(script.Next());
    }
}

} // namespace
