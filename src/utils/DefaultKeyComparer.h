#pragma once

#include <cstdint>
#include <functional>

namespace Corvane::Utils {

// The key equality a map uses when it is given none: the key's own equality and its std::hash,
// folded to 32 bits. The fold multiplies by an odd 64-bit constant and keeps the upper half, so
// keys that differ only in their upper 32 bits (where std::hash of an integer is the integer
// itself) still spread over every bucket.
template <class TKey>
struct DefaultKeyComparer {
    std::int32_t GetHashCode(const TKey& key) const {
        const auto hash = static_cast<std::uint64_t>(std::hash<TKey>{}(key));
        return static_cast<std::int32_t>(static_cast<std::uint32_t>((hash * 0x9E3779B97F4A7C15ull) >> 32));
    }
    bool Equals(const TKey& a, const TKey& b) const { return a == b; }
};

} // namespace Corvane::Utils
