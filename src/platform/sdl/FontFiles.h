#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

// The regular and bold files of a font family. An installed family is found by the file names
// its packages use, the family's name without spaces and the weight: "Open Sans" is
// OpenSans-Regular.ttf and OpenSans-Bold.ttf, anywhere below the font folder. Only a plain
// family name (letters, digits, spaces, at most MaxNameLength) is looked for, so a name from
// content never steers the search elsewhere.
struct FontFiles {
    static constexpr std::size_t MaxNameLength = 64;

    std::filesystem::path regular = "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf";
    std::filesystem::path bold = "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf";

    static bool IsFamilyName(std::string_view family);
    // None when the name is no family name, or either weight's file is not there.
    static std::optional<FontFiles> Find(std::string_view family, const std::filesystem::path& folder);
    // The file name a weight of the family has ("OpenSans-Bold.ttf").
    static std::string FileName(std::string_view family, std::string_view weight);
};

} // namespace Engine
