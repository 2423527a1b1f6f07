#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace Testing {

// Sets an environment variable (or removes it, for none) for the life of the object, then puts
// back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, std::optional<std::string> value) : m_Name(name) {
        if (const char* previous = std::getenv(name))
            m_Previous = previous;
        Apply(value);
    }
    ~ScopedEnvironment() { Apply(m_Previous); }

private:
    void Apply(const std::optional<std::string>& value) {
        if (value)
            setenv(m_Name, value->c_str(), 1);
        else
            unsetenv(m_Name);
    }
    const char* m_Name;
    std::optional<std::string> m_Previous;
};

} // namespace Testing
