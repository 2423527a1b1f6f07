#pragma once

#include <cstdint>
#include <string>

namespace Corvane::Utils {

// A reference to one of the app's scenes, as authored: its index in the build list and its name.
class Scene {
public:
    Scene() = default;
    Scene(std::int32_t buildIndex, std::string name) : m_BuildIndex(buildIndex), m_Name(std::move(name)) {}

    std::int32_t BuildIndex() const { return m_BuildIndex; }
    const std::string& Name() const { return m_Name; }

private:
    std::int32_t m_BuildIndex = 0;
    std::string m_Name;
};

} // namespace Corvane::Utils
