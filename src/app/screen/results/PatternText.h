#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Corvane::Quintara::Screen::Results {

// Authored texts with positional placeholders ("{0}", "{1}", ...). Every occurrence of "{k}" for a
// given value k is replaced; anything else, other braces included, is kept as written, so a
// mistyped pattern shows as typed instead of failing.
class PatternText {
public:
    PatternText() = delete;

    static std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);
};

} // namespace Corvane::Quintara::Screen::Results
