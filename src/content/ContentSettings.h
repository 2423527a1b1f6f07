#pragma once

#include "content/AssemblyTiming.h"
#include "content/LinkAddresses.h"
#include "content/ScreenAnimation.h"
#include "content/Theme.h"

#include <filesystem>
#include <string_view>

namespace Corvane::Quintara::Content {

class JsonFile;

// The authored settings file: link defaults, the theme, the page animation and the pentagon
// assembly's timing.
class ContentSettings {
public:
    static ContentSettings Load(const std::filesystem::path& file);
    static ContentSettings FromJson(const JsonFile& file);

    // "#RRGGBB" or "#RRGGBBAA"; none for anything else.
    static std::optional<Engine::Color> ParseColor(std::string_view text);

    const LinkAddresses& Links() const { return m_Links; }
    const Theme& GetTheme() const { return m_Theme; }
    const ScreenAnimation& Animation() const { return m_Animation; }
    const AssemblyTiming& Assembly() const { return m_Assembly; }

private:
    LinkAddresses m_Links;
    Theme m_Theme;
    ScreenAnimation m_Animation;
    AssemblyTiming m_Assembly;
};

} // namespace Corvane::Quintara::Content
