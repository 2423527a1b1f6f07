/*
 * Turns a family name into the two file names it should have and searches a folder tree for both.
 * Find checks the name first, so path separators and dots never reach a file name.
 */
#include "platform/sdl/FontFiles.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>

namespace Engine {

bool FontFiles::IsFamilyName(std::string_view family) {
    const auto allowed = [](char c) {
        // The cast matters: isalnum is undefined for negative values, which a plain char can hold.
        return std::isalnum(static_cast<unsigned char>(c)) || c == ' ';
    };
    // Refusing a leading space also refuses a name of spaces alone, which FileName would reduce to
    // nothing.
    return !family.empty() && family.size() <= MaxNameLength && family.front() != ' ' &&
           std::all_of(family.begin(), family.end(), allowed);
}

std::string FontFiles::FileName(std::string_view family, std::string_view weight) {
    std::string name;
    std::copy_if(family.begin(), family.end(), std::back_inserter(name), [](char c) { return c != ' '; });
    return name + "-" + std::string(weight) + ".ttf";
}

std::optional<FontFiles> FontFiles::Find(std::string_view family, const std::filesystem::path& folder) {
    if (!IsFamilyName(family))
        return std::nullopt;
    const std::string regularName = FileName(family, "Regular");
    const std::string boldName = FileName(family, "Bold");
    std::optional<std::filesystem::path> regular;
    std::optional<std::filesystem::path> bold;
    // Errors are collected rather than thrown; a folder that cannot be opened ends the loop at
    // once and gives none.
    std::error_code error;
    // A font folder holds some dozens to some thousands of files; links are not followed, so
    // the walk ends whatever the folder holds.
    for (std::filesystem::recursive_directory_iterator entry(
             folder, std::filesystem::directory_options::skip_permission_denied, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        // Kept apart from the walk's error, so one unreadable entry is skipped without ending the
        // search.
        std::error_code typeError;
        if (!entry->is_regular_file(typeError))
            continue;
        const std::string name = entry->path().filename().string();
        if (!regular && name == regularName)
            regular = entry->path();
        else if (!bold && name == boldName)
            bold = entry->path();
        if (regular && bold)
            return FontFiles{*regular, *bold};
    }
    return std::nullopt;
}

} // namespace Engine
