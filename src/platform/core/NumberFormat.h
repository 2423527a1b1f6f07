#pragma once

#include <string>

namespace Engine {

// The general numeric form used by every log line: the shortest of fixed and exponent notation
// at the type's classic precision (7 significant digits for float, 15 for double), "." as the
// decimal point, trailing zeros dropped, exponent form only for exponents of at least the
// precision or of -5 and below ("1.234568E+07", "1E-05"), and -0 printed as 0.
std::string FormatGeneral(float value);
std::string FormatGeneral(double value);
std::string FormatGeneral(double value, int significantDigits);

} // namespace Engine
