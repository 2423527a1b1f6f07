#pragma once

#include "utils/ArgumentException.h"

namespace Corvane::Utils {

// A required argument was missing.
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string paramName)
        : ArgumentException("Value cannot be null.", std::move(paramName)) {}
};

} // namespace Corvane::Utils
