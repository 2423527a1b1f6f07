// Fuzz target: bytes as an answer of the city ads' services, read the way the app reads each (the
// geocoding XML, the IP answer's JSON, the ad list), then the place names it gave made into the ad
// key and every text logged, escaped as the console prints it.
#include "app/ads/CityAds.h"
#include "app/geolocalization/GeocodeResponse.h"
#include "app/geolocalization/LocalizationStructure.h"
#include "app/geolocalization/URLCleaner.h"
#include "platform/core/TerminalText.h"
#include "platform/net/PercentEncoding.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace Corvane::Quintara;

void KeyAndLog(const std::string& state, const std::string& city) {
    const std::string key = Geolocalization::URLCleaner::Clean(state + city);
    static_cast<void>(Engine::PercentEncoding::Encode(key, Engine::PercentEncoding::PathSegmentPunctuation));
    static_cast<void>(Engine::TerminalText::EscapeKeepingLineFeeds(state + "\n" + city));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto geocoding = Geolocalization::GeocodeResponse::FromXml(text); geocoding.Ok())
        KeyAndLog(geocoding.Value().State(), geocoding.Value().City());
    if (const auto ip = Geolocalization::LocalizationStructure::FromJson(text); ip.Ok() && ip.Value())
        KeyAndLog(ip.Value()->regionName, ip.Value()->city);
    for (const Ads::CityImageLink& ad : Ads::CityAds::FromJson(text, 256 * 1024).ads)
        KeyAndLog(ad.url, ad.link);
    static_cast<void>(Engine::TerminalText::EscapeKeepingLineFeeds(text));
    return 0;
}
