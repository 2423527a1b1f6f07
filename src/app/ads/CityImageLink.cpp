/*
 * Builds one ad record from its JSON object.
 */
#include "app/ads/CityImageLink.h"

#include "platform/data/JsonObject.h"

namespace Corvane::Quintara::Ads {

CityImageLink CityImageLink::FromJson(const Engine::JsonObject& object) {
    // Filled by position, so the order must match the fields.
    return {object.Text("url"), object.Text("link")};
}

} // namespace Corvane::Quintara::Ads
