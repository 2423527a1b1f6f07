/*
 * Compares formatted numbers with exact texts: floats round to seven significant digits, doubles
 * to fifteen, and numbers too large or too small for the plain form switch to an exponent.
 */
#include "platform/core/NumberFormat.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

struct FloatCase {
    float value;
    const char* text;
};

TEST(NumberFormat, FloatsPrintInTheGeneralSevenDigitForm) {
    // 1234567 has seven digits and stays plain; 12345678 has eight and is rounded to 1.234568E+07.
    // Negative zero loses its sign.
    const FloatCase cases[] = {
        {0.5f * 100.0f, "50"},
        {0.573f * 100.0f, "57.3"},
        {0.2f * 100.0f, "20"},
        {-23.5f, "-23.5"},
        {-0.0f, "0"},
        {0.0f, "0"},
        {12345678.0f, "1.234568E+07"},
        {1234567.0f, "1234567"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {-46.633308f, "-46.63331"},
        {1.0f / 3.0f, "0.3333333"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Engine::FormatGeneral(value), text) << "for " << value;
}

TEST(NumberFormat, DoublesUseFifteenDigits) {
    EXPECT_EQ(Engine::FormatGeneral(1700000000.25), "1700000000.25");
    // The sum is stored as about 0.30000000000000004; rounding to fifteen digits hides the error.
    EXPECT_EQ(Engine::FormatGeneral(0.1 + 0.2), "0.3");
    EXPECT_EQ(Engine::FormatGeneral(1e15), "1E+15");
}

} // namespace
