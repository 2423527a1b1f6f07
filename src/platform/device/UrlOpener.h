#pragma once

#include <string>

namespace Engine {

// Hands an address to the system (browser, store app, dialer). Application::OpenURL has
// already checked the scheme.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

} // namespace Engine
