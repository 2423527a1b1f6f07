#pragma once

#include <filesystem>
#include <optional>

namespace Corvane::Quintara::Runner {

// Where the content is when neither --content nor QUINTARA_CONTENT_DIR names it. An installed
// program reads the data folder of its own prefix (<prefix>/share/quintara beside
// <prefix>/bin/quintara), so a package works wherever its files are unpacked and needs no source
// tree; a program run where it was built reads the source tree's content/.
class ContentLocation {
public:
    // The installed content folder that belongs to the executable at `executable`, when it exists.
    static std::optional<std::filesystem::path> InstalledBeside(const std::filesystem::path& executable);
    // The installed folder of the running program, else the source tree's.
    static std::filesystem::path Default();

private:
    static std::optional<std::filesystem::path> RunningExecutable();
};

} // namespace Corvane::Quintara::Runner
