#pragma once

#include "platform/device/UrlOpener.h"

namespace Engine {

// Opens addresses with the desktop's handler (xdg-open), started directly, without a shell, and
// not waited for.
class SystemUrlOpener final : public UrlOpener {
public:
    void Open(const std::string& url) override;
};

} // namespace Engine
