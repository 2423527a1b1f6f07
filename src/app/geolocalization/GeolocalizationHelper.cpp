/*
 * Looks up the person's place in two independent coroutines and keeps the answers for the ad
 * catalogue. Start clears the done flags and launches both. One waits for a position fix and hands
 * it to RequestGeocoding, which stores m_Geolocalization; the other stores m_WebLocalization. Each
 * sets its own flag when it ends, with or without an answer, and State and City should be read
 * only once IsDone is true.
 */
#include "app/geolocalization/GeolocalizationHelper.h"

#include "platform/core/Log.h"
#include "platform/core/NumberFormat.h"
#include "platform/device/LocationService.h"
#include "platform/net/WebRequest.h"
#include "platform/tasks/Awaitables.h"

namespace Corvane::Quintara::Geolocalization {

namespace {

using Engine::Log;

// The places are filled by position, so both users must pass city, state and country in this
// order.
constexpr const char* ResultFormat = "city: {0} \n state: {1} \n country: {2}";
constexpr float DesiredAccuracyInMeters = 10.0f;
constexpr float UpdateDistanceInMeters = 10.0f;
// At one second per wait, the location service gets about 20 seconds to start.
constexpr int MaxWaits = 20;

bool IsHttps(std::string_view address) {
    return address.starts_with("https://");
}

} // namespace

// A stored geocoding answer wins even if its state is empty. City chooses in the same order, so
// once both lookups are done the two names come from the same source.
std::string GeolocalizationHelper::State() {
    if (m_Geolocalization) {
        Log::Info("Retrieving from Geolocalization");
        return m_Geolocalization->State();
    }
    if (m_WebLocalization) {
        Log::Info("Retrieving from Web");
        return m_WebLocalization->regionName;
    }
    return {};
}

std::string GeolocalizationHelper::City() {
    if (m_Geolocalization) {
        Log::Info("Retrieving from Geolocalization");
        return m_Geolocalization->City();
    }
    if (m_WebLocalization) {
        Log::Info("Retrieving from Web");
        return m_WebLocalization->city;
    }
    return {};
}

void GeolocalizationHelper::Forget() {
    m_Geolocalization.reset();
    m_WebLocalization.reset();
    IsGeolocalizationRequestDone = false;
    IsWebLocalizationRequestDone = false;
}

void GeolocalizationHelper::Start() {
    // Both flags are cleared before either coroutine starts: a lookup that ends at once, as with
    // location switched off, sets its flag right away, and clearing it afterwards would keep
    // IsDone false.
    IsGeolocalizationRequestDone = false;
    IsWebLocalizationRequestDone = false;
    StartCoroutine(RequestViaWeb());
    StartCoroutine(RequestViaGeolocation());
}

Engine::Task GeolocalizationHelper::RequestViaGeolocation() {
    Log::Info("Requesting localization");
    Engine::LocationService* location = Engine::LocationService::Current();
    if (!location || !location->isEnabledByUser()) {
        Log::Info("Location not enabled");
        Log::Info("***GeolocalizationRequestDone***");
        // The flag is set on this early exit too, because CustomAds waits for IsDone without a
        // time limit.
        IsGeolocalizationRequestDone = true;
        co_return;
    }
    location->Start(DesiredAccuracyInMeters, UpdateDistanceInMeters);
    int maxWait = MaxWaits;
    while (location->status() == Engine::LocationServiceStatus::Initializing && maxWait > 0) {
        co_await Engine::WaitForSeconds{1.0};
        --maxWait;
    }
    std::optional<std::string> outcome;
    const Engine::LocationServiceStatus status = location->status();
    // After 20 waits maxWait is 0, which counts as a timeout even if the service became ready
    // during the last one.
    if (status == Engine::LocationServiceStatus::Initializing || maxWait < 1) {
        outcome = "Timed out";
    } else if (status == Engine::LocationServiceStatus::Failed) {
        outcome = "Unable to determine device location";
    } else {
        const Engine::LocationInfo fix = location->lastData();
        Log::Info("Location: " + Engine::FormatGeneral(fix.latitude) + " " +
                  Engine::FormatGeneral(fix.longitude) + " " + Engine::FormatGeneral(fix.altitude) + " " +
                  Engine::FormatGeneral(fix.horizontalAccuracy) + " " + Engine::FormatGeneral(fix.timestamp));
        // The geocoding task writes to `outcome` by reference; the variable outlives it because
        // this coroutine stays suspended until that task ends.
        co_await RequestGeocoding(fix.latitude, fix.longitude, outcome);
    }
    if (outcome)
        Log::Info(*outcome);
    // Reached after a timeout, a failure and a fix alike, so a started service is stopped in each
    // case.
    location->Stop();
    Log::Info("***GeolocalizationRequestDone***");
    // Set last, when any geocoding answer is already stored, since the catalogue reads State and
    // City as soon as both flags are true.
    IsGeolocalizationRequestDone = true;
}

Engine::Task GeolocalizationHelper::RequestGeocoding(float latitude, float longitude,
                                                     std::optional<std::string>& outcome) {
    // The text ends at "key=" because it is logged next; the key itself is added only in the call
    // that sends the request.
    const std::string address = m_GeocodingBase +
                                "/maps/api/geocode/xml?latlng=" + Engine::FormatGeneral(latitude) + "," +
                                Engine::FormatGeneral(longitude) + "&sensor=true&key=";
    Log::Info(address);
    // The key travels only encrypted: another scheme is a request error, and nothing is sent.
    if (!IsHttps(m_GeocodingBase)) {
        outcome = "error occurred: the geocoding service is reached only over https";
        co_return;
    }
    Engine::WebRequestOptions options;
    options.httpsOnly = true;
    const Engine::WebRequest request = Engine::WebRequest::Get(address + m_GeocodingAPI, options);
    co_await request;
    if (!request.error().empty()) {
        outcome = "error occurred: " + request.error();
        co_return;
    }
    auto response = GeocodeResponse::FromXml(request.text());
    // An unreadable answer leaves m_Geolocalization as it was; if that is empty, State and City
    // use the web answer.
    if (!response.Ok())
        co_return;
    m_Geolocalization = response.Value();
    outcome = fmt::format(ResultFormat, m_Geolocalization->City(), m_Geolocalization->State(),
                          m_Geolocalization->Country());
}

Engine::Task GeolocalizationHelper::RequestViaWeb() {
    Log::Info("Getting via web...");
    const Engine::WebRequest request = Engine::WebRequest::Get(m_IpServiceBase + "/json/");
    co_await request;
    const auto answer = LocalizationStructure::FromJson(request.text());
    // Two checks are needed: Ok() is false for a body that is no JSON object, and the inner
    // optional is empty for an empty body. Either way m_WebLocalization stays unchanged.
    if (answer.Ok() && answer.Value()) {
        m_WebLocalization = *answer.Value();
        Log::InfoFormat(ResultFormat, m_WebLocalization->city, m_WebLocalization->regionName,
                        m_WebLocalization->country);
    }
    Log::Info("***WebLocalizationRequestDone***");
    // Set after a failed lookup as well, or IsDone would never become true.
    IsWebLocalizationRequestDone = true;
}

} // namespace Corvane::Quintara::Geolocalization
