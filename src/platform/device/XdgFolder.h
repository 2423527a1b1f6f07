#pragma once

#include <filesystem>
#include <optional>

namespace Engine {

// The XDG base folders the app keeps its own files in: the variable's folder when it names an
// absolute one (the XDG rule: a relative one is ignored), else the default below the home folder;
// none when neither gives an absolute folder.
class XdgFolder {
public:
    // $XDG_CONFIG_HOME, else ~/.config
    static std::optional<std::filesystem::path> Config();
    // $XDG_DATA_HOME, else ~/.local/share
    static std::optional<std::filesystem::path> Data();
};

} // namespace Engine
