#pragma once

#include <string>
#include <string_view>

namespace Engine {

// A text as a walkthrough script writes it between quotes: quotes, backslashes and line feeds
// escaped. What `describe` logs and what a script's failure reports read alike.
class QuotedText {
public:
    static std::string Of(std::string_view text);
};

} // namespace Engine
