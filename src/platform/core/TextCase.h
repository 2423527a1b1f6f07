#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Upper and lower case of UTF-8 text by the Unicode simple case mappings, so accented letters keep
// their accents ("trânsito" -> "TRÂNSITO", "ÁGUAS" -> "águas"). Bytes that are not valid UTF-8 are
// kept as they are.
class TextCase {
public:
    TextCase() = delete;

    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
};

} // namespace Engine
