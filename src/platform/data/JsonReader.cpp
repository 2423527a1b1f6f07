/*
 * Parses JSON text within given limits and serves lookups on the result. ReadObject checks size,
 * depth, syntax and top-level kind in that order, then wraps the document in a JsonObject. Views
 * taken from it share ownership of the document, so a nested object stays valid after its parent
 * view is gone.
 */
#include "platform/data/JsonReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {

namespace {

// The views hold their nodes untyped, so that the header names no nlohmann type.
const nlohmann::json& Json(const void* node) {
    return *static_cast<const nlohmann::json*>(node);
}

} // namespace

std::string JsonObject::Text(std::string_view key) const {
    const nlohmann::json& object = Json(m_Node);
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::vector<JsonObject> JsonObject::Objects(std::string_view key) const {
    std::vector<JsonObject> objects;
    const nlohmann::json& object = Json(m_Node);
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array())
        return objects;
    // Each view points straight into the shared document; nothing is copied, and the nodes stay
    // put because the views only read them.
    for (const nlohmann::json& element : *found)
        if (element.is_object())
            objects.push_back(JsonObject(m_Document, &element));
    return objects;
}

ReadOutcome<JsonObject> JsonReader::ReadObject(std::string_view text, DataLimits limits) {
    if (text.size() > limits.maxBytes)
        return ReadOutcome<JsonObject>::Failure(fmt::format("The text is over {} bytes", limits.maxBytes));
    bool tooDeep = false;
    const nlohmann::json::parser_callback_t depthGuard = [&](int depth, nlohmann::json::parse_event_t,
                                                             nlohmann::json&) {
        // Once set, the flag stays set, so everything after the first too-deep event is discarded
        // as well.
        tooDeep = tooDeep || depth > limits.maxDepth;
        return !tooDeep;
    };
    auto document = std::make_shared<nlohmann::json>(
        nlohmann::json::parse(text.begin(), text.end(), depthGuard, /*allow_exceptions=*/false));
    // Must come before the is_discarded check: the guard's own discarding could otherwise be
    // reported as malformed text.
    if (tooDeep)
        return ReadOutcome<JsonObject>::Failure(
            fmt::format("The text nests deeper than {}", limits.maxDepth));
    if (document->is_discarded())
        return ReadOutcome<JsonObject>::Failure("The text is not well-formed JSON");
    if (!document->is_object())
        return ReadOutcome<JsonObject>::Failure("The text is not a JSON object");
    // Taken before the move below, which leaves `document` empty.
    const void* root = document.get();
    return ReadOutcome<JsonObject>::Success(
        JsonObject(std::shared_ptr<const void>(std::move(document)), root));
}

} // namespace Engine
