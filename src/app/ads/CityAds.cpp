/*
 * Reads the JSON ad list under a byte limit and converts the entries of its "ads" array through
 * CityImageLink.
 */
#include "app/ads/CityAds.h"

#include "platform/data/JsonReader.h"

namespace Corvane::Quintara::Ads {

CityAds CityAds::FromJson(std::string_view text, std::size_t maxBytes) {
    CityAds record;
    Engine::DataLimits limits;
    limits.maxBytes = maxBytes;
    const auto object = Engine::JsonReader::ReadObject(text, limits);
    // The read error is dropped here, so callers cannot tell it from an empty list.
    if (object.Ok())
        for (const Engine::JsonObject& ad : object.Value().Objects("ads"))
            record.ads.push_back(CityImageLink::FromJson(ad));
    return record;
}

} // namespace Corvane::Quintara::Ads
