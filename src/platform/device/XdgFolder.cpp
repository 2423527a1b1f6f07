/*
 * Picks the first absolute path from an environment variable or, below a default, from HOME;
 * whether the folder exists is not checked.
 */
#include "platform/device/XdgFolder.h"

#include <cstdlib>

namespace Engine {

namespace {

std::optional<std::filesystem::path> AbsoluteFolder(const char* variable) {
    const char* value = std::getenv(variable);
    // Set but empty counts as unset.
    if (!value || !*value)
        return std::nullopt;
    std::filesystem::path folder(value);
    return folder.is_absolute() ? std::optional(folder) : std::nullopt;
}

std::optional<std::filesystem::path> Folder(const char* variable, const std::filesystem::path& belowHome) {
    if (auto folder = AbsoluteFolder(variable))
        return folder;
    // With XDG_DATA_HOME=data and HOME=/home/me, the relative value is passed over and Data
    // answers /home/me/.local/share.
    if (auto home = AbsoluteFolder("HOME"))
        return *home / belowHome;
    return std::nullopt;
}

} // namespace

std::optional<std::filesystem::path> XdgFolder::Config() {
    return Folder("XDG_CONFIG_HOME", ".config");
}

std::optional<std::filesystem::path> XdgFolder::Data() {
    return Folder("XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

} // namespace Engine
