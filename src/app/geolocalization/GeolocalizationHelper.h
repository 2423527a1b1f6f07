#pragma once

#include "app/geolocalization/GeocodeResponse.h"
#include "app/geolocalization/LocalizationStructure.h"
#include "platform/scene/Behaviour.h"
#include "platform/tasks/Task.h"

#include <optional>
#include <string>

namespace Corvane::Quintara::Geolocalization {

// Finds the person's state and city once per run, from the device position through the geocoding
// service and from the IP-geolocation service, side by side. The answers and done flags are
// process-wide: the ad catalogue reads them once both lookups are done.
class GeolocalizationHelper : public Engine::Behaviour {
public:
    // Authored settings. The key is a credential: it comes from the environment only, is sent
    // only over HTTPS, and appears in no log line and no error text.
    void SetGeocodingAPI(std::string key) { m_GeocodingAPI = std::move(key); }
    // Scheme, host and port of each service, without a trailing '/'.
    void SetGeocodingBase(std::string base) { m_GeocodingBase = std::move(base); }
    void SetIpServiceBase(std::string base) { m_IpServiceBase = std::move(base); }

    static bool IsDone() { return IsGeolocalizationRequestDone && IsWebLocalizationRequestDone; }
    static std::string State();
    static std::string City();

    // Back to the state before any lookup, for a second run in one process (tests).
    static void Forget();

protected:
    void Start() override;

private:
    Engine::Task RequestViaGeolocation();
    Engine::Task RequestViaWeb();
    // The geocoding lookup of one fix: its outcome line, or none when the answer was unreadable.
    Engine::Task RequestGeocoding(float latitude, float longitude, std::optional<std::string>& outcome);

    std::string m_GeocodingAPI;
    std::string m_GeocodingBase;
    std::string m_IpServiceBase;

    static inline std::optional<GeocodeResponse> m_Geolocalization;
    static inline std::optional<LocalizationStructure> m_WebLocalization;
    static inline bool IsGeolocalizationRequestDone = false;
    static inline bool IsWebLocalizationRequestDone = false;
};

} // namespace Corvane::Quintara::Geolocalization
