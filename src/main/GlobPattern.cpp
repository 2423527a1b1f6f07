#include "main/GlobPattern.h"

namespace Corvane::Quintara::Runner {

namespace {

constexpr std::size_t None = std::string_view::npos;

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The index after the character starting at `at`.
std::size_t NextCharacter(std::string_view text, std::size_t at) {
    ++at;
    while (at < text.size() && IsContinuation(text[at]))
        ++at;
    return at;
}

} // namespace

bool GlobPattern::Matches(std::string_view pattern, std::string_view text) {
    std::size_t p = 0;
    std::size_t t = 0;
    std::size_t star = None; // the pattern index just after the latest '*'
    std::size_t resume = 0;  // where in the text that '*' ends now
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = ++p;
            resume = t;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            t = NextCharacter(text, t);
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star != None) {
            resume = NextCharacter(text, resume);
            p = star;
            t = resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace Corvane::Quintara::Runner
