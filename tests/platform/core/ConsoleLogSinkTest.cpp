/*
 * Checks the exact bytes a ConsoleLogSink prints for a message: the level, the text with its
 * control characters made visible, and a closing line feed. Printed hands the sink a temporary
 * file in place of a console and reads back what arrived there.
 */
#include "platform/core/ConsoleLogSink.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// What the sink printed for one message.
std::string Printed(Engine::LogLevel level, std::string_view message) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
    Engine::ConsoleLogSink(file.get()).Write(level, message);
    // A stream open for both writing and reading needs a repositioning between the two, and the
    // reading has to start at the first byte.
    std::rewind(file.get());
    std::string printed;
    for (int c = std::fgetc(file.get()); c != EOF; c = std::fgetc(file.get()))
        printed += static_cast<char>(c);
    return printed;
}

TEST(ConsoleLogSink, PrintsPlainTextAsItIsAndEscapesWhatATerminalWouldActOn) {
    const struct {
        Engine::LogLevel level;
        std::string message;
        std::string printed;
    } cases[] = {
        {Engine::LogLevel::Info, "city: Campinas \n state: S\u00e3o Paulo \n country: Brasil",
         "info: city: Campinas \n state: S\u00e3o Paulo \n country: Brasil\n"},
        {Engine::LogLevel::Error, "Task failed: \u00e7", "error: Task failed: \u00e7\n"},
        {Engine::LogLevel::Info, "city: \x1b]0;owned\x07\x1b[31mRed",
         "info: city: \\x1b]0;owned\\x07\\x1b[31mRed\n"},
        {Engine::LogLevel::Info,
         "{\"city\":\"\xc2\x9b"
         "2J\xff\xfe\"}\r",
         "info: {\"city\":\"\\u009b2J\\xff\\xfe\"}\\x0d\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Printed(c.level, c.message), c.printed) << c.printed;
}

} // namespace
