#pragma once

#include <string>
#include <string_view>

namespace Corvane::Extensions {

class StringExtensions {
public:
    // The characters of str in reverse order. A character outside the 16-bit range (a surrogate
    // pair in 16-bit text) moves as one piece, so the result is valid text whenever str is; a byte
    // that is not part of valid UTF-8 moves as a piece of its own.
    static std::string Reverse(std::string_view str);
};

} // namespace Corvane::Extensions
