#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace Engine {

// Breaks UTF-8 text into lines: at each '\n', and where a width is given, greedily at the
// spaces or tabs before the first character that no longer fits (between characters when a
// word alone is wider). Trailing spaces and '\r' are trimmed from each line; the spaces a
// break falls on start no line.
//
// The work is linear in the text: the measure is asked about a window twice as long as the
// line before, doubled only while everything in it fits, so each character is measured a few
// times at most however long a paragraph or a word is, and no line copies the rest of its
// paragraph.
class TextWrapper {
public:
    // How many whole UTF-8 characters from the start of `text` fit in `width` pixels.
    using FitMeasure = std::function<std::size_t(std::string_view text, int width)>;

    explicit TextWrapper(FitMeasure fit) : m_Fit(std::move(fit)) {}

    // At most `maxLines` lines (the rest of the text is not looked at); views into `text`.
    std::vector<std::string_view> Wrap(std::string_view text, int width, std::size_t maxLines) const;

private:
    // The bytes of the paragraph's next line, measuring a first window of `window` bytes.
    std::size_t LineBytes(std::string_view paragraph, int width, std::size_t window) const;

    FitMeasure m_Fit;
};

} // namespace Engine
