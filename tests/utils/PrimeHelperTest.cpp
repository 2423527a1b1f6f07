/*
 * Checks the prime arithmetic behind hash table capacities against fixed numbers. One part covers
 * finding and growing a capacity: a table of primes answers small requests and a search answers
 * larger ones. The other compares the remainder taken with a precomputed multiplier against the
 * plain % operator. The cases share no state.
 */
#include "utils/PrimeHelper.h"

#include "utils/ArgumentException.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using Corvane::Utils::PrimeHelper;

// 1000 gives 1103 although 1009 is prime, because the table is sparse. 7199369 is still answered
// as itself, while one more has to be searched for.
TEST(PrimeHelper, GetPrimeTakesTheTableThenSearchesBeyondIt) {
    const struct {
        std::int32_t min;
        std::int32_t expected;
    } cases[] = {
        {0, 3},
        {3, 3},
        {4, 7},
        {1000, 1103},
        {7199369, 7199369},
        {7199370, 7199371},
        // 7200493 is prime but one more than a multiple of 101, so it is passed over.
        {7200493, 7200511},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrimeHelper::GetPrime(c.min), c.expected) << c.min;
}

TEST(PrimeHelper, GetPrimeRefusesANegativeMinimum) {
    try {
        PrimeHelper::GetPrime(-1);
        FAIL() << "no error";
    } catch (const Corvane::Utils::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "min < 0");
    }
}

// 9 and 25 are squares of primes, so they would pass as prime if the divisors stopped short of the
// root itself.
TEST(PrimeHelper, IsPrimeTestsOddDivisorsUpToTheSquareRoot) {
    const struct {
        std::int32_t candidate;
        bool expected;
    } cases[] = {{2, true},  {4, false},      {9, false},      {25, false},
                 {29, true}, {7199371, true}, {7199373, false}};
    for (const auto& c : cases)
        EXPECT_EQ(PrimeHelper::IsPrime(c.candidate), c.expected) << c.candidate;
}

// The doubled size is rounded up to a prime: 36353 gives 72706, then 75431. 1073741823 doubles to
// 2147483646, which is cut to the cap.
TEST(PrimeHelper, ExpandPrimeDoublesUpToTheLargestCapacity) {
    EXPECT_EQ(PrimeHelper::ExpandPrime(3), 7);
    EXPECT_EQ(PrimeHelper::ExpandPrime(7), 17);
    EXPECT_EQ(PrimeHelper::ExpandPrime(36353), 75431);
    EXPECT_EQ(PrimeHelper::ExpandPrime(1073741823), PrimeHelper::MaxPrimeArrayLength);
}

TEST(PrimeHelper, FastModIsTheRemainderForEveryCapacity) {
    std::vector<std::uint32_t> divisors(PrimeHelper::Primes.begin(), PrimeHelper::Primes.end());
    divisors.push_back(7199371);
    divisors.push_back(PrimeHelper::MaxPrimeArrayLength);
    const std::uint32_t values[] = {0u, 1u, 2u, 1000003u, 0x7FFFFFFEu, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu};
    for (std::uint32_t divisor : divisors) {
        const std::uint64_t multiplier = PrimeHelper::FastModMultiplier(divisor);
        for (std::uint32_t value : values)
            EXPECT_EQ(PrimeHelper::FastMod(value, divisor, multiplier), value % divisor)
                << value << " % " << divisor;
        // Starts at the largest remainder, divisor - 1, and relies on unsigned wrap-round. The
        // step is odd, so the 2000 values all differ.
        for (std::uint32_t value = divisor - 1, step = 0; step < 2000; ++step, value += 2654435761u)
            ASSERT_EQ(PrimeHelper::FastMod(value, divisor, multiplier), value % divisor)
                << value << " % " << divisor;
    }
}

} // namespace
