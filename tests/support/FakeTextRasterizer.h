/*
 * Lays out text as plain boxes so that tests can work out sizes and pixels by hand. Measure and
 * Rasterize both split the request into lines with Lines and turn those into a size with SizeOf,
 * so both agree on the layout. Rasterize then fills in the glyph boxes. The public counters and
 * the last request let a test see when the text code asked for work.
 */
#pragma once

#include "platform/ui/drawing/TextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

// A font backend for tests: every code point is a box of GlyphWidth(pixelSize) x pixelSize
// pixels (bold: one pixel wider), lines are pixelSize * lineSpacing high, wrapping breaks at
// spaces (a word longer than the width stays on its line). The texture is white, opaque where a
// glyph box is. It counts its calls and keeps the last request.
class FakeTextRasterizer : public Engine::TextRasterizer {
public:
    static int GlyphWidth(int pixelSize, bool bold = false) {
        // Integer division rounds down: size 15 gives 7, or 8 in bold. Size 1 would give 0, so the
        // width is held at 1 or more.
        return std::max(1, pixelSize / 2) + (bold ? 1 : 0);
    }

    std::shared_ptr<Engine::Texture2D> Rasterize(const Engine::TextRequest& request) override {
        ++rasterizeCalls;
        lastRequest = request;
        const auto lines = Lines(request);
        const Engine::Vector2 size = SizeOf(request, lines);
        // Empty text measures 0 x 0, yet its texture is still 1 x 1 and fully transparent.
        const int width = std::max(1, static_cast<int>(size.x));
        const int height = std::max(1, static_cast<int>(size.y));
        std::vector<Engine::Color32> pixels(static_cast<std::size_t>(width * height),
                                            Engine::Color32{255, 255, 255, 0});
        const int glyph = GlyphWidth(request.pixelSize, request.bold);
        const int lineHeight = LineHeight(request);
        for (std::size_t line = 0; line < lines.size(); ++line) {
            const int count = static_cast<int>(lines[line].size());
            const int lineWidth = count * glyph;
            int x0 = 0;
            // Left alignment keeps x0 at 0. In a texture 100 wide, a line of 40 starts at 30 when
            // centred and at 60 when right-aligned.
            if (request.alignment == Engine::TextAlignment::Center)
                x0 = (width - lineWidth) / 2;
            else if (request.alignment == Engine::TextAlignment::Right)
                x0 = width - lineWidth;
            // Rows run bottom to top: the first line is at the top.
            const int top = height - static_cast<int>(line) * lineHeight;
            // The box fills the top pixelSize rows of its line. With size 20 and line height 30,
            // two lines make a texture 50 high: the first covers rows 30 to 49, the second rows 0
            // to 19, and the gap stays transparent.
            for (int y = std::max(0, top - request.pixelSize); y < top; ++y)
                for (int x = std::max(0, x0); x < std::min(width, x0 + lineWidth); ++x)
                    pixels[static_cast<std::size_t>(y * width + x)].a = 255;
        }
        return std::make_shared<Engine::Texture2D>(width, height, std::move(pixels));
    }

    // Every family is there, except the one named `missingFamily`.
    std::optional<std::string> UseFont(std::string_view family) override {
        // A refused family returns the message and leaves usedFamily at the last accepted one;
        // nullopt means success.
        if (family == missingFamily)
            return "no font family \"" + std::string(family) + "\" is installed";
        usedFamily = family;
        return std::nullopt;
    }

    Engine::Vector2 Measure(const Engine::TextRequest& request) override {
        ++measureCalls;
        return SizeOf(request, Lines(request));
    }

    std::string missingFamily;
    std::string usedFamily;
    int rasterizeCalls = 0;
    int measureCalls = 0;
    Engine::TextRequest lastRequest;

private:
    static int LineHeight(const Engine::TextRequest& request) {
        return std::max(
            1, static_cast<int>(std::lround(static_cast<float>(request.pixelSize) * request.lineSpacing)));
    }

    // Lines as lists of code points (UTF-8 sequences).
    static std::vector<std::vector<std::string>> Lines(const Engine::TextRequest& request) {
        // Starts with one open line, so lines.back() is valid throughout; empty text returns no
        // lines at all.
        std::vector<std::vector<std::string>> lines(1);
        if (request.text.empty())
            return {};
        const int glyph = GlyphWidth(request.pixelSize, request.bold);
        std::vector<std::string> word;
        // Moves the pending word to the current line, or to a new one if it would not fit. With
        // glyphs 10 wide and a wrap width of 50, "ab cde" needs 60, so "cde" moves down. A
        // wrapWidth of 0 or less turns wrapping off.
        const auto flushWord = [&] {
            auto& line = lines.back();
            if (request.wrapWidth > 0 && !line.empty() &&
                static_cast<int>(line.size() + word.size()) * glyph > request.wrapWidth) {
                // Spaces before a wrap are dropped, so they do not widen the line or shift its
                // alignment.
                while (!line.empty() && line.back() == " ")
                    line.pop_back();
                lines.emplace_back();
            }
            lines.back().insert(lines.back().end(), word.begin(), word.end());
            word.clear();
        };
        for (std::size_t i = 0; i < request.text.size();) {
            std::size_t length = 1;
            const auto lead = static_cast<unsigned char>(request.text[i]);
            // The lead byte tells the length of the UTF-8 sequence, so a character of several
            // bytes still counts as one glyph.
            if (lead >= 0xF0)
                length = 4;
            else if (lead >= 0xE0)
                length = 3;
            else if (lead >= 0xC0)
                length = 2;
            const std::string codePoint = request.text.substr(i, length);
            i += length;
            if (codePoint == "\n") {
                flushWord();
                lines.emplace_back();
            } else if (codePoint == " ") {
                // A space is flushed as a word of its own. If it does not fit, it wraps too and
                // begins the next line.
                flushWord();
                word.push_back(" ");
                flushWord();
            } else {
                word.push_back(codePoint);
            }
        }
        flushWord();
        return lines;
    }

    static Engine::Vector2 SizeOf(const Engine::TextRequest& request,
                                  const std::vector<std::vector<std::string>>& lines) {
        if (lines.empty())
            return {};
        std::size_t widest = 0;
        for (const auto& line : lines)
            widest = std::max(widest, line.size());
        const int glyph = GlyphWidth(request.pixelSize, request.bold);
        const int lineHeight = LineHeight(request);
        // The last line adds only its glyph height, not the full line height: three lines of size
        // 20 at line height 30 give 80.
        const int height = static_cast<int>(lines.size() - 1) * lineHeight + request.pixelSize;
        return {static_cast<float>(static_cast<int>(widest) * glyph), static_cast<float>(height)};
    }
};

} // namespace Testing
