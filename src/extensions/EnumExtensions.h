#pragma once

#include <cstdint>
#include <type_traits>

namespace Corvane::Extensions {

class EnumExtensions {
public:
    // True when every bit set in flag is also set in keys; a flag of 0 is always contained.
    template <class TEnum>
    requires std::is_enum_v<TEnum>
    static constexpr bool HasFlag(TEnum keys, TEnum flag) {
        const auto keyBits = static_cast<std::int64_t>(keys);
        const auto flagBits = static_cast<std::int64_t>(flag);
        return (flagBits & ~keyBits) == 0;
    }
};

} // namespace Corvane::Extensions
