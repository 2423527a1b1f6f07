#pragma once

namespace Engine {

// One position fix: degrees, metres, and the time of the fix in seconds since 1970.
struct LocationInfo {
    float latitude = 0.0f;
    float longitude = 0.0f;
    float altitude = 0.0f;
    float horizontalAccuracy = 0.0f;
    double timestamp = 0.0;

    friend bool operator==(const LocationInfo&, const LocationInfo&) = default;
};

} // namespace Engine
