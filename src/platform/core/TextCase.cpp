/*
 * Changes the case of UTF-8 text one code point at a time: both public methods hand a utf8proc
 * mapping function to MapCodePoints, which decodes, maps and re-encodes into a new string.
 */
#include "platform/core/TextCase.h"

#include <utf8proc.h>

namespace Engine {

namespace {

// Maps each code point through `map`; an invalid byte is copied alone and the walk goes on.
std::string MapCodePoints(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string mapped;
    // Only a first estimate: a mapped character may need more or fewer bytes than its source.
    mapped.reserve(text.size());
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    std::size_t at = 0;
    while (at < text.size()) {
        utf8proc_int32_t codePoint = 0;
        const auto length =
            utf8proc_iterate(bytes + at, static_cast<utf8proc_ssize_t>(text.size() - at), &codePoint);
        if (length <= 0) {
            mapped += text[at++];
            continue;
        }
        utf8proc_uint8_t encoded[4];
        const auto written = utf8proc_encode_char(map(codePoint), encoded);
        mapped.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(written));
        // Advances by the bytes read, not the bytes written: "ı" takes two bytes, its capital "I"
        // one.
        at += static_cast<std::size_t>(length);
    }
    return mapped;
}

} // namespace

std::string TextCase::ToUpper(std::string_view text) {
    return MapCodePoints(text, &utf8proc_toupper);
}

std::string TextCase::ToLower(std::string_view text) {
    return MapCodePoints(text, &utf8proc_tolower);
}

} // namespace Engine
