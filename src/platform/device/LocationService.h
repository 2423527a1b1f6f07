#pragma once

#include <cstdint>

namespace Engine {

class World;

enum class LocationServiceStatus { Stopped, Initializing, Running, Failed };

// One position fix: degrees, metres, and the time of the fix in seconds since 1970.
struct LocationInfo {
    float latitude = 0.0f;
    float longitude = 0.0f;
    float altitude = 0.0f;
    float horizontalAccuracy = 0.0f;
    double timestamp = 0.0;

    friend bool operator==(const LocationInfo&, const LocationInfo&) = default;
};

// The device's position (a World service). A run reads it once: start, watch the status leave
// Initializing, read the last fix, stop. Without an installed service, location reads as not
// enabled by the user.
class LocationService {
public:
    virtual ~LocationService() = default;

    virtual bool isEnabledByUser() const = 0;
    virtual void Start(float desiredAccuracyInMeters, float updateDistanceInMeters) = 0;
    virtual void Stop() = 0;
    virtual LocationServiceStatus status() const = 0;
    virtual LocationInfo lastData() const = 0;

    // The running world's service, or none.
    static LocationService* Current();
};

} // namespace Engine
