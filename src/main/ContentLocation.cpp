/*
 * Finds the content folder from the running program's own path: an installed folder relative to
 * the executable wins when it exists, otherwise a path set at build time is used.
 */
#include "main/ContentLocation.h"

#include <system_error>

namespace Corvane::Quintara::Runner {

std::optional<std::filesystem::path>
ContentLocation::InstalledBeside(const std::filesystem::path& executable) {
    const std::filesystem::path folder =
        (executable.parent_path() / QUINTARA_INSTALLED_CONTENT_DIR).lexically_normal();
    // With an error code the folder test answers false instead of throwing, so an absent or
    // unreadable folder leads Default on to its fallback.
    std::error_code error;
    if (std::filesystem::is_directory(folder, error))
        return folder;
    return std::nullopt;
}

std::filesystem::path ContentLocation::Default() {
    if (const auto executable = RunningExecutable())
        if (auto installed = InstalledBeside(*executable))
            return *installed;
    return QUINTARA_DEFAULT_CONTENT_DIR;
}

// The kernel's link names the program's file itself, whatever symbolic link or relative path
// started it.
std::optional<std::filesystem::path> ContentLocation::RunningExecutable() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::nullopt;
    return executable;
}

} // namespace Corvane::Quintara::Runner
