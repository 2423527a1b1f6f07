#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Percent-encoding of text placed into an address: ASCII letters, digits and the punctuation the
// caller keeps stay as they are; every other byte (each byte of a non-ASCII character, a control
// character, a space) becomes "%XX".
class PercentEncoding {
public:
    // What a path segment carries as it is: unreserved characters, sub-delimiters, ':' and '@'.
    // '/', '?', '#' and '%' would change what the address means, so they are encoded.
    static constexpr std::string_view PathSegmentPunctuation = "-._~!$&'()*+,;=:@";

    static std::string Encode(std::string_view text, std::string_view keptPunctuation);
};

} // namespace Engine
