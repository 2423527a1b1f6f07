#pragma once

#include <array>
#include <cstdint>

namespace Corvane::Utils {

// The capacities of the serialisable dictionary: primes about 1.2 times apart, and the remainder
// by one of them computed with a multiply instead of a division.
class PrimeHelper {
public:
    static constexpr std::array<std::int32_t, 72> Primes{
        3,       7,       11,      17,      23,      29,     37,      47,      59,      71,      89,
        107,     131,     163,     197,     239,     293,    353,     431,     521,     631,     761,
        919,     1103,    1327,    1597,    1931,    2333,   2801,    3371,    4049,    4861,    5839,
        7013,    8419,    10103,   12143,   14591,   17519,  21023,   25229,   30293,   36353,   43627,
        52361,   62851,   75431,   90523,   108631,  130363, 156437,  187751,  225307,  270371,  324449,
        389357,  467237,  560689,  672827,  807403,  968897, 1162687, 1395263, 1674319, 2009191, 2411033,
        2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

    // The largest capacity a map grows to.
    static constexpr std::int32_t MaxPrimeArrayLength = 2146435069;

    static bool IsPrime(std::int32_t candidate);
    // The first table prime of at least min; beyond the table, the first prime p of at least min
    // with (p - 1) not divisible by 101. Fails with "min < 0" for a negative min.
    static std::int32_t GetPrime(std::int32_t min);
    // The capacity after oldSize when a full map grows: about twice as large.
    static std::int32_t ExpandPrime(std::int32_t oldSize);

    // value mod divisor for any 32-bit value and non-zero divisor, given the divisor's multiplier.
    static constexpr std::uint64_t FastModMultiplier(std::uint32_t divisor) {
        return ~std::uint64_t{0} / divisor + 1;
    }
    static std::uint32_t FastMod(std::uint32_t value, std::uint32_t divisor, std::uint64_t multiplier) {
        __extension__ typedef unsigned __int128 Wide;
        const std::uint64_t fraction = multiplier * value;
        return static_cast<std::uint32_t>((static_cast<Wide>(fraction) * divisor) >> 64);
    }
};

} // namespace Corvane::Utils
