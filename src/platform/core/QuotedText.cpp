/*
 * Escapes byte by byte, so multi-byte UTF-8 characters pass through unchanged and an empty text
 * becomes "".
 */
#include "platform/core/QuotedText.h"

namespace Engine {

std::string QuotedText::Of(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return quoted + '"';
}

} // namespace Engine
