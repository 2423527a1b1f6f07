#pragma once

#include "content/AssemblyTiming.h"
#include "content/ChartGrowth.h"
#include "content/LinkAddresses.h"
#include "content/ScreenAnimation.h"
#include "content/Theme.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Corvane::Quintara::Content {

class JsonFile;

// The authored settings file: link defaults, the theme, the page animation, the pentagon
// assembly's timing, the growth of the results' chart and the colour of each stressor category
// on the circles page.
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
    const ChartGrowth& Chart() const { return m_Chart; }
    // For a person who asked for less motion: the pages only fade (no slide, at most a fifth of a
    // second), the assembly's keywords fade where they stand over the same times, the chart shows
    // its values at once, and pages that move things of their own (the tutorial's hand, the tip
    // popup) ask ReducedMotion. Every wait stays as it is, so the flow keeps its order and times.
    ContentSettings WithReducedMotion() const;
    bool ReducedMotion() const { return m_ReducedMotion; }
    // The colour of a category by its name ("INTERNO"); every category of the catalogue has one.
    const Engine::Color& CategoryColor(std::string_view category) const;

private:
    LinkAddresses m_Links;
    Theme m_Theme;
    ScreenAnimation m_Animation;
    AssemblyTiming m_Assembly;
    ChartGrowth m_Chart;
    bool m_ReducedMotion = false;
    std::map<std::string, Engine::Color, std::less<>> m_CategoryColors;
};

} // namespace Corvane::Quintara::Content
