/*
 * Builds the exception text, adding the parameter's name when there is one.
 */
#include "utils/ArgumentException.h"

namespace Corvane::Utils {
namespace {

std::string Describe(const std::string& message, const std::string& paramName) {
    return paramName.empty() ? message : message + " (Parameter '" + paramName + "')";
}

} // namespace

// The base is built first, so Describe reads both strings before they are moved.
ArgumentException::ArgumentException(std::string message, std::string paramName)
    : std::invalid_argument(Describe(message, paramName)), m_Message(std::move(message)),
      m_ParamName(std::move(paramName)) {}

} // namespace Corvane::Utils
