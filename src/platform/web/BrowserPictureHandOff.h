#pragma once

#include "platform/device/PictureHandOff.h"

namespace Engine {

// A picture leaves the page the way a phone's browser offers: the system's share sheet where the
// browser can share files (a person may send it to someone or save it), else a download of the
// file under its own name. Either way the page's copy in memory is removed.
class BrowserPictureHandOff final : public PictureHandOff {
public:
    std::optional<std::string> HandOver(const std::filesystem::path& file) override;
};

} // namespace Engine
