/*
 * Cuts a type's name out of a compiler's function signature and rewrites it in dotted form, for
 * types that declare no FullTypeName of their own.
 */
#include "extensions/TypeName.h"

namespace Corvane::Extensions::Detail {

// GCC writes "... [with T = A::B; ...]" and Clang "... [T = A::B]".
std::string DottedTypeName(std::string_view signature) {
    constexpr std::string_view marker = "T = ";
    const auto start = signature.find(marker);
    if (start == std::string_view::npos)
        return std::string(signature);
    std::string_view name = signature.substr(start + marker.size());
    const auto semicolon = name.find(';');
    // Searching for ']' from the back keeps brackets that belong to the name: "[T = int[3]]" gives
    // "int[3]".
    name = semicolon != std::string_view::npos ? name.substr(0, semicolon) : name.substr(0, name.rfind(']'));

    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

} // namespace Corvane::Extensions::Detail
