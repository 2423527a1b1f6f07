#pragma once

#include <string_view>

namespace Corvane::Quintara::Runner {

// Shell-like matching of a whole text: '*' stands for any run of characters (line feeds
// included), '?' for exactly one character (a UTF-8 sequence), everything else for itself.
// Without recursion: a failed try moves the latest '*' on by one character, so a match costs at
// most the product of the two lengths.
class GlobPattern {
public:
    static bool Matches(std::string_view pattern, std::string_view text);
};

} // namespace Corvane::Quintara::Runner
