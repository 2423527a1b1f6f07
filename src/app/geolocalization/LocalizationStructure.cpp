/*
 * Reads an IP-geolocation answer into a record, keeping an empty body apart from an unreadable
 * one.
 */
#include "app/geolocalization/LocalizationStructure.h"

#include "platform/data/JsonReader.h"

namespace Corvane::Quintara::Geolocalization {

Engine::ReadOutcome<std::optional<LocalizationStructure>>
LocalizationStructure::FromJson(std::string_view text) {
    using Outcome = Engine::ReadOutcome<std::optional<LocalizationStructure>>;
    // Tested before parsing, because empty text is not a JSON object and would otherwise count as
    // a failure.
    if (text.empty())
        return Outcome::Success(std::nullopt);
    const auto object = Engine::JsonReader::ReadObject(text);
    if (!object.Ok())
        return Outcome::Failure(object.Error());
    const Engine::JsonObject& answer = object.Value();
    // Filled by position, in field order.
    return Outcome::Success(
        LocalizationStructure{answer.Text("city"), answer.Text("regionName"), answer.Text("country")});
}

} // namespace Corvane::Quintara::Geolocalization
