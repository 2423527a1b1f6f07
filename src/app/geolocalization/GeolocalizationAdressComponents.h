#pragma once

#include <string>

namespace Corvane::Quintara::Geolocalization {

// One address component of a reverse-geocoding answer.
struct GeolocalizationAdressComponents {
    std::string long_name;
    std::string short_name; // read, never used
    std::string type;       // the component's first listed type

    friend bool operator==(const GeolocalizationAdressComponents&,
                           const GeolocalizationAdressComponents&) = default;
};

} // namespace Corvane::Quintara::Geolocalization
