#include "platform/sdl/TextWrapper.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Engine::TextWrapper;

// Every character is 10 pixels wide, except '~', which takes no width (as combining marks
// nearly do). It counts the characters it is shown: a font shapes all of them before it can say
// how many fit, so that is the work wrapping costs.
class CountingMeasure {
public:
    explicit CountingMeasure(std::size_t& examined) : m_Examined(&examined) {}

    std::size_t operator()(std::string_view text, int width) const {
        std::size_t fits = 0;
        int used = 0;
        for (const char c : text) {
            if ((static_cast<unsigned char>(c) & 0xC0) == 0x80)
                continue;
            ++*m_Examined;
            used += c == '~' ? 0 : 10;
            if (used <= width)
                ++fits;
        }
        return fits;
    }

private:
    std::size_t* m_Examined;
};

std::vector<std::string> Wrapped(std::string_view text, int width, std::size_t maxLines = 1000) {
    std::size_t examined = 0;
    const TextWrapper wrapper(CountingMeasure{examined});
    const auto lines = wrapper.Wrap(text, width, maxLines);
    return {lines.begin(), lines.end()};
}

using Lines = std::vector<std::string>;

TEST(TextWrapper, BreaksAtSpacesAndWithinWordsTooLongForALine) {
    const struct {
        const char* text;
        int width;
        Lines lines;
    } cases[] = {
        {"", 100, {""}},
        {"curto", 100, {"curto"}},
        {"uma frase que quebra", 100, {"uma frase", "que quebra"}},
        {"palavra   outra", 100, {"palavra", "outra"}},
        {"abcdefghijklmnopqrstuvwxyz", 100, {"abcdefghij", "klmnopqrst", "uvwxyz"}},
        {"ação ação ação", 100, {"ação ação", "ação"}},
        {"coração", 35, {"cor", "açã", "o"}},
        {"abc", 5, {"a", "b", "c"}},
        {"a\n\nb", 100, {"a", "", "b"}},
        {"primeira\r\nsegunda   \n", 100, {"primeira", "segunda", ""}},
        {"  recuo mantido", 100, {"  recuo", "mantido"}},
        {"sem quebra de largura  \nnem aqui", 0, {"sem quebra de largura", "nem aqui"}},
    };
    for (const auto& [text, width, lines] : cases)
        EXPECT_EQ(Wrapped(text, width), lines) << '"' << text << "\" at " << width;
}

TEST(TextWrapper, StopsAtTheMostLinesAsked) {
    EXPECT_EQ(Wrapped("a\nb\nc", 0, 2), (Lines{"a", "b"}));
    EXPECT_EQ(Wrapped("um dois tres quatro", 40, 3), (Lines{"um", "dois", "tres"}));
}

// Wrapping once measured the rest of the paragraph for every line, and SDL_ttf's own wrapping
// the rest of the text: 16,000 characters took 0.6 s and 4,000 lines 12 s. Each character is
// now measured a few times at most, whatever the shape of the text.
TEST(TextWrapper, MeasuresEachCharacterAFewTimesAtMost) {
    std::string words;
    while (words.size() < 16000)
        words += "como sono e descanso ";
    std::string breaks;
    for (int line = 0; line < 4000; ++line)
        breaks += "linha\n";
    const struct {
        const char* name;
        std::string text;
        int width;
    } cases[] = {
        {"16,000 characters of words", words, 400},
        {"4,000 line breaks", breaks, 400},
        {"4,000 line breaks, not wrapped", breaks, 0},
        {"one word of 16,000 characters", std::string(16000, 'x'), 400},
        {"16,000 characters of no width, then words", std::string(16000, '~') + " " + words, 400},
        {"words wider than the line", words, 15},
    };
    for (const auto& [name, text, width] : cases) {
        std::size_t examined = 0;
        const TextWrapper wrapper(CountingMeasure{examined});
        const auto lines = wrapper.Wrap(text, width, text.size() + 1);
        EXPECT_FALSE(lines.empty()) << name;
        EXPECT_LE(examined, 6 * text.size()) << name;
    }
}

} // namespace
