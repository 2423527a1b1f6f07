#pragma once

#include "utils/ArgumentException.h"

namespace Corvane::Utils {

// An argument lay outside the values the operation accepts.
class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(std::string paramName)
        : ArgumentException("Specified argument was out of the range of valid values.",
                            std::move(paramName)) {}
};

} // namespace Corvane::Utils
