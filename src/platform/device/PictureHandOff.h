#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// Hands a picture the person keeps (a shared result card) to where the platform keeps such
// things, after it was written to a file (a World service). The desktop provides none: the file
// stays in the pictures folder it was written to. A browser offers it to the phone's share sheet
// or as a download, and the page's own copy goes.
class PictureHandOff {
public:
    virtual ~PictureHandOff() = default;
    // What to tell the person of where it went, or none when it could not be handed over.
    virtual std::optional<std::string> HandOver(const std::filesystem::path& file) = 0;
};

} // namespace Engine
