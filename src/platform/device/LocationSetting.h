#pragma once

#include "platform/device/LocationService.h"

#include <optional>
#include <string_view>

namespace Engine {

// The desktop's choice of location backend, from `--location` or QUINTARA_LOCATION:
//   auto             GeoClue2, the desktop's location service (the default);
//   off              location not enabled by the user;
//   LAT,LON[,ALT,ACCURACY]  a fixed fix (degrees, metres), running after a short start.
class LocationSetting {
public:
    enum class Kind { Auto, Off, Fixed };

    static constexpr const char* Variable = "QUINTARA_LOCATION";

    // None for a text that is none of the three forms.
    static std::optional<LocationSetting> Parse(std::string_view text);

    Kind GetKind() const { return m_Kind; }
    const LocationInfo& Fix() const { return m_Fix; }

    // Provides the chosen backend as the world's location service.
    void Install(World& world) const;
    // The platform's own service, for `auto`: GeoClue2 on the desktop, the browser's geolocation
    // in a page; each is defined beside its backend, and a build links one of them.
    static void InstallSystemService(World& world);

private:
    static std::optional<LocationSetting> ParseFix(std::string_view text);

    Kind m_Kind = Kind::Auto;
    LocationInfo m_Fix;
};

} // namespace Engine
