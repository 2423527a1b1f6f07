#pragma once

#include <filesystem>
#include <optional>

namespace Engine {

// Where pictures the person keeps go on the desktop: the folder `xdg-user-dir PICTURES` names
// (the user's own setting, asked of the tool directly, without a shell), else the home folder;
// none when neither is an existing absolute folder. In the page (src/platform/web) a folder of its
// memory, where a picture waits until the browser takes it (PictureHandOff).
class PicturesFolder {
public:
    static std::optional<std::filesystem::path> Find();
};

} // namespace Engine
