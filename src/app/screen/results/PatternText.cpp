/*
 * Fills a pattern in a single pass from left to right, copying one character wherever no
 * placeholder matches.
 */
#include "app/screen/results/PatternText.h"

#include <string>

namespace Corvane::Quintara::Screen::Results {

std::string PatternText::Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    std::size_t at = 0;
    while (at < pattern.size()) {
        bool replaced = false;
        std::size_t index = 0;
        for (const std::string_view value : values) {
            const std::string placeholder = "{" + std::to_string(index++) + "}";
            if (pattern.substr(at).starts_with(placeholder)) {
                text += value;
                // Skips past the placeholder without rescanning the inserted value, so "{0}-{1}"
                // with the values "{1}" and "x" gives "{1}-x".
                at += placeholder.size();
                replaced = true;
                break;
            }
        }
        // With two values "{2}" matches nothing: its brace is copied and the scan continues at the
        // "2".
        if (!replaced)
            text += pattern[at++];
    }
    return text;
}

} // namespace Corvane::Quintara::Screen::Results
