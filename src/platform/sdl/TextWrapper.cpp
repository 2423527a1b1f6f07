/*
 * Asks the measure how many characters of a stretch of paragraph fit and turns that count back
 * into a byte offset to cut at. Wrap walks the paragraphs and LineBytes finds one cut at a time,
 * each cut setting how much is measured for the next line. The returned views point into the
 * caller's text, which must outlive them.
 */
#include "platform/sdl/TextWrapper.h"

#include <algorithm>

namespace Engine {

namespace {

bool IsDelimiter(char c) {
    return c == ' ' || c == '\t';
}

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// `bytes`, moved back to the start of the UTF-8 character it falls in.
std::size_t CharacterStart(std::string_view text, std::size_t bytes) {
    while (bytes > 0 && bytes < text.size() && IsContinuation(text[bytes]))
        --bytes;
    return bytes;
}

std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuation(c); }));
}

// Byte length of the first `count` UTF-8 characters of `text`.
std::size_t BytesOfCharacters(std::string_view text, std::size_t count) {
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < count && bytes < text.size(); ++i) {
        ++bytes;
        while (bytes < text.size() && IsContinuation(text[bytes]))
            ++bytes;
    }
    return bytes;
}

std::string_view TrimTrailing(std::string_view text) {
    while (!text.empty() && (IsDelimiter(text.back()) || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::string_view SkipDelimiters(std::string_view text) {
    while (!text.empty() && IsDelimiter(text.front()))
        text.remove_prefix(1);
    return text;
}

} // namespace

std::size_t TextWrapper::LineBytes(std::string_view paragraph, int width, std::size_t window) const {
    // A UTF-8 character takes up to four bytes, so even a first window of 0 is widened to hold a
    // whole one.
    window = std::min(paragraph.size(), std::max<std::size_t>(window, 4));
    while (true) {
        const std::string_view part = paragraph.substr(0, CharacterStart(paragraph, window));
        const std::size_t fits = m_Fit(part, width);
        if (fits < CharacterCount(part) || part.size() == paragraph.size()) {
            // Takes at least one character even when none fits, or Wrap would never get past it.
            std::size_t cut = BytesOfCharacters(part, std::max<std::size_t>(fits, 1));
            if (cut >= paragraph.size())
                return paragraph.size();
            // Back to the last space at or before the first character that did not fit.
            std::size_t space = cut;
            // In "hello world" with 8 characters fitting, the search goes from 8 back to 5; with 5
            // fitting it already starts on the space, and "hello" stays whole.
            while (space > 0 && !IsDelimiter(paragraph[space]))
                --space;
            return space > 0 ? space : cut;
        }
        window = std::min(paragraph.size(), window * 2);
    }
}

std::vector<std::string_view> TextWrapper::Wrap(std::string_view text, int width,
                                                std::size_t maxLines) const {
    std::vector<std::string_view> lines;
    // Lines run about as long as the one before: twice its length is shown first.
    std::size_t window = 0;
    std::size_t start = 0;
    while (lines.size() < maxLines) {
        const std::size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (width <= 0) {
            lines.push_back(TrimTrailing(paragraph));
        } else {
            // Runs once even for an empty paragraph, so a blank line in the text stays a blank
            // line.
            do {
                const std::size_t cut = LineBytes(paragraph, width, window);
                window = 2 * cut;
                lines.push_back(TrimTrailing(paragraph.substr(0, cut)));
                paragraph = SkipDelimiters(paragraph.substr(cut));
            } while (!paragraph.empty() && lines.size() < maxLines);
        }
        if (end == std::string_view::npos)
            return lines;
        // After a '\n' that ends the text, start equals text.size(), which still gives one last
        // empty line.
        start = end + 1;
    }
    return lines;
}

} // namespace Engine
