#include "extensions/StringExtensions.h"

#include <utf8proc.h>

namespace Corvane::Extensions {
namespace {

// Bytes of the character that starts at the front of text; 1 for a byte that starts none.
std::size_t CharacterLength(std::string_view text) {
    utf8proc_int32_t codePoint = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         static_cast<utf8proc_ssize_t>(text.size()), &codePoint);
    return length > 0 ? static_cast<std::size_t>(length) : 1;
}

} // namespace

std::string StringExtensions::Reverse(std::string_view str) {
    std::string reversed(str.size(), '\0');
    std::size_t end = reversed.size();
    while (!str.empty()) {
        const std::size_t length = CharacterLength(str);
        end -= length;
        reversed.replace(end, length, str.substr(0, length));
        str.remove_prefix(length);
    }
    return reversed;
}

} // namespace Corvane::Extensions
