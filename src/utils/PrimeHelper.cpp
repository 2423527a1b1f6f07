/*
 * Picks hash table capacities: a growing map's size is doubled and capped by ExpandPrime, then
 * GetPrime rounds it up from the table, or by trial division past the table's end.
 */
#include "utils/PrimeHelper.h"

#include "utils/ArgumentException.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace Corvane::Utils {

bool PrimeHelper::IsPrime(std::int32_t candidate) {
    if ((candidate & 1) == 0)
        return candidate == 2;
    // The bound is inclusive for the sake of squares: 49 has limit 7 and is rejected by 7 itself.
    const auto limit = static_cast<std::int32_t>(std::sqrt(static_cast<double>(candidate)));
    for (std::int32_t divisor = 3; divisor <= limit; divisor += 2)
        if (candidate % divisor == 0)
            return false;
    return true;
}

std::int32_t PrimeHelper::GetPrime(std::int32_t min) {
    if (min < 0)
        throw ArgumentException("min < 0");
    // The binary search relies on Primes staying in ascending order.
    if (const auto found = std::lower_bound(std::begin(Primes), std::end(Primes), min);
        found != std::end(Primes))
        return *found;
    // Setting the low bit starts at an odd number, and steps of 2 then meet the odd maximum
    // exactly, ending the loop before the addition can overflow.
    for (std::int32_t number = min | 1; number < std::numeric_limits<std::int32_t>::max(); number += 2)
        if (IsPrime(number) && (number - 1) % 101 != 0)
            return number;
    return min;
}

std::int32_t PrimeHelper::ExpandPrime(std::int32_t oldSize) {
    // Doubling wraps as 32-bit signed arithmetic does.
    const auto newSize = static_cast<std::int32_t>(static_cast<std::uint32_t>(oldSize) * 2u);
    // From 3, doubling gives 6 and the result is 7; from 1073741000 it gives 2147482000, which is
    // cut to the cap.
    if (newSize > MaxPrimeArrayLength && oldSize < MaxPrimeArrayLength)
        return MaxPrimeArrayLength;
    return GetPrime(newSize);
}

} // namespace Corvane::Utils
