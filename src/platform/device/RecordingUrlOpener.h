#pragma once

#include "platform/device/UrlOpener.h"

#include <vector>

namespace Engine {

// Records addresses instead of opening them: headless runs and tests.
class RecordingUrlOpener final : public UrlOpener {
public:
    void Open(const std::string& url) override { m_Opened.push_back(url); }
    const std::vector<std::string>& Opened() const { return m_Opened; }
    const std::string* Latest() const { return m_Opened.empty() ? nullptr : &m_Opened.back(); }

private:
    std::vector<std::string> m_Opened;
};

} // namespace Engine
