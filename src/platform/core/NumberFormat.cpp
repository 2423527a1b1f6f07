/*
 * Turns a number into its general text form. NaN, infinities and zero are answered first; for the
 * rest snprintf does the rounding, and the digits and exponent it prints are laid out again in
 * fixed or exponent notation.
 */
#include "platform/core/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Engine {
namespace {

void TrimTrailingZeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
}

} // namespace

std::string FormatGeneral(double value, int significantDigits) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0)
        return "0";

    // "%.*e" rounds to the requested significant digits and tells the decimal exponent.
    char buffer[64];
    // One digit stands before the point, hence the minus one. Rounding comes before the exponent
    // is read, so 9999999.6 at 7 digits becomes 1.000000e+07 and has exponent 7.
    std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, value);
    const std::string scientific(buffer);
    const auto ePosition = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + ePosition + 1);
    const bool negative = scientific.front() == '-';

    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < ePosition; ++i)
        if (scientific[i] != '.')
            digits += scientific[i];
    TrimTrailingZeros(digits);

    std::string result = negative ? "-" : "";
    // At 7 digits, 12345678 has exponent 7 and is written 1.234568E+07.
    if (exponent >= significantDigits || exponent <= -5) {
        result += digits.substr(0, 1);
        if (digits.size() > 1)
            result += "." + digits.substr(1);
        char exponentText[16];
        std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+',
                      std::abs(exponent));
        return result + exponentText;
    }
    if (exponent < 0) {
        // For 0.00123 the exponent is -3 and the digits are 123, so two zeros follow the point.
        result += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        return result;
    }
    const auto integerDigits = static_cast<std::size_t>(exponent + 1);
    // Trimming may have removed zeros that belong to the integer part: 1200 leaves the digits 12
    // and needs four, so two zeros are put back.
    if (digits.size() <= integerDigits)
        return result + digits + std::string(integerDigits - digits.size(), '0');
    return result + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

std::string FormatGeneral(float value) {
    return FormatGeneral(static_cast<double>(value), 7);
}
std::string FormatGeneral(double value) {
    return FormatGeneral(value, 15);
}

} // namespace Engine
