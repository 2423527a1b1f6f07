#include "platform/device/PicturesFolder.h"

#include <system_error>

namespace Engine {

// The page's own memory: nothing stays here once the browser has taken the picture.
std::optional<std::filesystem::path> PicturesFolder::Find() {
    const std::filesystem::path folder = "/tmp/pictures";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder, error))
        return std::nullopt;
    return folder;
}

} // namespace Engine
