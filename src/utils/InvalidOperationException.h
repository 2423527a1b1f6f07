#pragma once

#include <stdexcept>
#include <string>

namespace Corvane::Utils {

// The object is not in a state that allows the call, such as an enumerator whose map has changed.
class InvalidOperationException : public std::logic_error {
public:
    explicit InvalidOperationException(const std::string& message) : std::logic_error(message) {}
};

} // namespace Corvane::Utils
