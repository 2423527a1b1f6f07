#pragma once

#include "platform/data/ReadOutcome.h"

#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Quintara::Geolocalization {

// One IP-geolocation answer.
struct LocalizationStructure {
    std::string city;
    std::string regionName;
    std::string country;

    // The service's JSON answer: nothing for an empty body, a failure for anything but a JSON
    // object; a missing key leaves its field empty.
    static Engine::ReadOutcome<std::optional<LocalizationStructure>> FromJson(std::string_view text);

    friend bool operator==(const LocalizationStructure&, const LocalizationStructure&) = default;
};

} // namespace Corvane::Quintara::Geolocalization
