/*
 * Parses a reverse-geocoding answer and looks up place names in it. FromXml checks the root and
 * stores the first result's components, which City, State and Country then search by type through
 * Pick.
 */
#include "app/geolocalization/GeocodeResponse.h"

#include "platform/data/XmlReader.h"

#include <algorithm>

namespace Corvane::Quintara::Geolocalization {

namespace {

std::string FirstText(const Engine::XmlElement& parent, std::string_view name) {
    // A missing child gives empty text, so an incomplete component is kept.
    const auto child = parent.Child(name);
    return child ? child->Text() : std::string();
}

GeolocalizationAdressComponents ReadComponent(const Engine::XmlElement& component) {
    return {FirstText(component, "long_name"), FirstText(component, "short_name"),
            FirstText(component, "type")};
}

} // namespace

Engine::ReadOutcome<GeocodeResponse> GeocodeResponse::FromXml(std::string_view text) {
    const auto root = Engine::XmlReader::ReadRoot(text);
    if (!root.Ok())
        return Engine::ReadOutcome<GeocodeResponse>::Failure(root.Error());
    if (root.Value().Name() != "GeocodeResponse")
        return Engine::ReadOutcome<GeocodeResponse>::Failure("The answer's root is not GeocodeResponse");
    GeocodeResponse response;
    // An answer without a result still succeeds; its list stays empty and the lookups return empty
    // texts.
    if (const auto first = root.Value().Child("result"))
        for (const Engine::XmlElement& component : first->Children("address_component"))
            response.result.push_back(ReadComponent(component));
    return Engine::ReadOutcome<GeocodeResponse>::Success(std::move(response));
}

// With "Travis County" typed administrative_area_level_2 and then "Texas" typed
// administrative_area_level_1, the state tag passes over the first and returns "Texas".
std::string GeocodeResponse::Pick(std::string_view tag) const {
    const auto found =
        std::find_if(result.begin(), result.end(),
                     [tag](const GeolocalizationAdressComponents& c) { return c.type == tag; });
    return found == result.end() ? std::string() : found->long_name;
}

} // namespace Corvane::Quintara::Geolocalization
