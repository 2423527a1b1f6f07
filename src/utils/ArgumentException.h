#pragma once

#include <stdexcept>
#include <string>

namespace Corvane::Utils {

// A caller passed a value the operation cannot take. The message and the name of the parameter at
// fault are kept apart, so a caller can tell which argument was wrong without parsing the text.
class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(std::string message, std::string paramName = {});

    const std::string& Message() const { return m_Message; }
    const std::string& ParamName() const { return m_ParamName; }

private:
    std::string m_Message;
    std::string m_ParamName;
};

} // namespace Corvane::Utils
