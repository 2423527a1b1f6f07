#pragma once

#include <stdexcept>
#include <string>

namespace Corvane::Utils {

// A key was read that the map does not hold; the message is the key's text.
class KeyNotFoundException : public std::out_of_range {
public:
    explicit KeyNotFoundException(const std::string& message) : std::out_of_range(message) {}
};

} // namespace Corvane::Utils
