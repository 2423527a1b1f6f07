#pragma once

#include "app/geolocalization/GeolocalizationAdressComponents.h"
#include "platform/data/ReadOutcome.h"

#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Quintara::Geolocalization {

// One reverse-geocoding answer: the address components of its first result, in document order.
class GeocodeResponse {
public:
    static constexpr std::string_view citytag = "administrative_area_level_2";
    static constexpr std::string_view statetag = "administrative_area_level_1";
    static constexpr std::string_view countrytag = "country";

    std::vector<GeolocalizationAdressComponents> result;

    // The geocoding service's XML answer. Any root but GeocodeResponse, or text that is not
    // well-formed XML, is unreadable; elements not named in the record are skipped.
    static Engine::ReadOutcome<GeocodeResponse> FromXml(std::string_view text);

    std::string City() const { return Pick(citytag); }
    std::string State() const { return Pick(statetag); }
    std::string Country() const { return Pick(countrytag); }

private:
    // The long name of the first component of that type; empty when none has it.
    std::string Pick(std::string_view tag) const;
};

} // namespace Corvane::Quintara::Geolocalization
