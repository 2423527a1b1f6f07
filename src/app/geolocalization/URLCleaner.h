#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace Corvane::Quintara::Geolocalization {

// Turns a place name into the key the ad server files its lists under: lower case, accents off,
// spaces and apostrophes gone ("Santa Bárbara d'Oeste" -> "santabarbaradoeste").
class URLCleaner {
public:
    URLCleaner() = delete;

    using Pair = std::pair<std::string_view, std::string_view>;
    // (key, replacement) in the order applied: each key a single precomposed character.
    static constexpr std::array<Pair, 27> m_ReplaceSpecialCharacters{{
        {"\u00E1", "a"}, {"\u00E0", "a"}, {"\u00E3", "a"}, {"\u00E2", "a"}, {"\u00E9", "e"}, {"\u00E8", "e"},
        {"\u00EA", "e"}, {"\u00EB", "e"}, {"\u00ED", "i"}, {"\u00EC", "i"}, {"\u00EE", "i"}, {"\u00EF", "i"},
        {"\u00F3", "o"}, {"\u00F2", "o"}, {"\u00F5", "o"}, {"\u00F4", "o"}, {"\u00F6", "o"}, {"\u00FA", "u"},
        {"\u00F9", "u"}, {"\u00FB", "u"}, {"\u00FC", "u"}, {"\u00E7", "c"}, {"\u00F1", "n"}, {" ", ""},
        {"'", ""},       {"`", ""},       {"\u00B4", ""},
    }};

    static std::string Clean(std::string_view str);
};

} // namespace Corvane::Quintara::Geolocalization
