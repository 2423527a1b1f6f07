/*
 * Turns the location option's text into a setting and installs the matching backend in a world.
 * Parse handles the two words itself and leaves anything else to ParseFix, which accepts a fix
 * whole or not at all. Install either calls the platform's own service or builds a scripted one,
 * which serves both the off and the fixed kind.
 */
#include "platform/device/LocationSetting.h"

#include "platform/core/Toolchain.h"
#include "platform/device/ScriptedLocationService.h"
#include "platform/scene/World.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <vector>

namespace Engine {

namespace {

std::optional<float> ParseNumber(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = FromChars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text, so "52.5x" is refused, as are infinities and NaN.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Empty parts are kept: "52.5," gives "52.5" and "", and an empty text gives one empty part.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const auto comma = text.find(',', start);
        parts.push_back(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos)
            return parts;
        start = comma + 1;
    }
}

} // namespace

std::optional<LocationSetting> LocationSetting::Parse(std::string_view text) {
    LocationSetting setting;
    if (text.empty() || text == "auto")
        return setting;
    if (text == "off") {
        setting.m_Kind = Kind::Off;
        return setting;
    }
    return ParseFix(text);
}

std::optional<LocationSetting> LocationSetting::ParseFix(std::string_view text) {
    const auto parts = SplitAtCommas(text);
    // Altitude and accuracy come together or not at all; three parts are refused.
    if (parts.size() != 2 && parts.size() != 4)
        return std::nullopt;
    std::vector<float> numbers;
    for (const std::string_view part : parts) {
        const auto number = ParseNumber(part);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    // Both limits are included, so the poles and the 180th meridian pass.
    const bool onEarth = std::abs(numbers[0]) <= 90.0f && std::abs(numbers[1]) <= 180.0f;
    if (!onEarth || (numbers.size() == 4 && numbers[3] < 0.0f))
        return std::nullopt;
    LocationSetting setting;
    setting.m_Kind = Kind::Fixed;
    setting.m_Fix.latitude = numbers[0];
    setting.m_Fix.longitude = numbers[1];
    setting.m_Fix.altitude = numbers.size() == 4 ? numbers[2] : 0.0f;
    // With two numbers, "52.5,13.4" becomes a fix at altitude 0 with an accuracy of 10 metres.
    setting.m_Fix.horizontalAccuracy = numbers.size() == 4 ? numbers[3] : 10.0f;
    return setting;
}

void LocationSetting::Install(World& world) const {
    if (m_Kind == Kind::Auto) {
        InstallSystemService(world);
        return;
    }
    ScriptedLocationService::Script script;
    // Off installs a service as well, one that reports location as not enabled.
    script.enabledByUser = m_Kind == Kind::Fixed;
    script.fix = m_Fix;
    // A typed fix carries no time, so it gets the moment of installation.
    script.fix.timestamp =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    world.Provide<LocationService>(std::make_unique<ScriptedLocationService>(script));
}

} // namespace Engine
