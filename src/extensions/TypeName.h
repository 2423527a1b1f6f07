#pragma once

#include <string>
#include <string_view>

namespace Corvane::Extensions {

namespace Detail {

// The type named in a compiler's function signature, with "::" written as ".".
std::string DottedTypeName(std::string_view signature);

template <class T>
constexpr std::string_view Signature() {
    return __PRETTY_FUNCTION__;
}

template <class T>
concept DeclaresFullTypeName = requires {
    { T::FullTypeName } -> std::convertible_to<std::string_view>;
};

} // namespace Detail

// A type's full, namespace-qualified name in dotted form ("Corvane.Utils.Wallet"), as log lines and
// resource names show it. A type may declare its own with
//     static constexpr std::string_view FullTypeName = "Corvane.Quintara.Ads.CityImageLink";
// otherwise the name comes from its C++ spelling.
template <class T>
class TypeName {
public:
    static std::string FullName() {
        if constexpr (Detail::DeclaresFullTypeName<T>)
            return std::string(T::FullTypeName);
        else
            return Detail::DottedTypeName(Detail::Signature<T>());
    }

    // The full name without everything up to and including its last ".".
    static std::string ShortName() {
        const std::string full = FullName();
        const auto dot = full.rfind('.');
        return dot == std::string::npos ? full : full.substr(dot + 1);
    }
};

} // namespace Corvane::Extensions
