#pragma once

#include "platform/device/UrlOpener.h"

namespace Engine {

// Opens addresses from a page: a new browsing context through window.open with noopener and
// noreferrer, so the opened page can neither reach back into this one nor learn its address.
// Application::OpenURL has already kept it to http, https and tel.
class BrowserUrlOpener final : public UrlOpener {
public:
    void Open(const std::string& url) override;
};

} // namespace Engine
