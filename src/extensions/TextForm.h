#pragma once

#include "extensions/TypeName.h"
#include "platform/core/NumberFormat.h"

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace Corvane::Extensions {

namespace Detail {

template <class T>
concept HasToStringMember = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
concept HasToStringFunction = requires(const T& value) {
    { ToString(value) } -> std::convertible_to<std::string>;
};

// Pointers, smart pointers and handles: they may be missing, and otherwise lead to a value.
template <class T>
concept PointerLike = requires(const T& value) {
    value == nullptr;
    *value;
};

template <class T>
concept OptionalLike = requires(const T& value) {
    { value.has_value() } -> std::convertible_to<bool>;
    *value;
};

} // namespace Detail

// The text form of a value, as log lines and messages show it: its own conversion when it has one
// (a ToString() member or a ToString(value) function found beside it), the usual forms of text,
// numbers and truth values, the empty text for a missing value, and its full type name otherwise.
class TextForm {
public:
    template <class T>
    static std::string Of(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            if constexpr (std::is_pointer_v<T>)
                if (value == nullptr)
                    return {};
            return std::string(std::string_view(value));
        } else if constexpr (Detail::HasToStringMember<T>) {
            return value.ToString();
        } else if constexpr (Detail::HasToStringFunction<T>) {
            return ToString(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, char>) {
            return std::string(1, value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return Engine::FormatGeneral(value);
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (Detail::PointerLike<T>) {
            return value == nullptr ? std::string() : Of(*value);
        } else if constexpr (Detail::OptionalLike<T>) {
            return value.has_value() ? Of(*value) : std::string();
        } else {
            return TypeName<T>::FullName();
        }
    }

    // True for the values that count as missing: null pointers and handles, empty optionals.
    template <class T>
    static bool IsMissing(const T& value) {
        if constexpr (Detail::PointerLike<T>)
            return value == nullptr;
        else if constexpr (Detail::OptionalLike<T>)
            return !value.has_value();
        else
            return false;
    }
};

} // namespace Corvane::Extensions
