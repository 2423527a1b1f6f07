#pragma once

#include "platform/data/DataLimits.h"
#include "platform/data/JsonObject.h"
#include "platform/data/ReadOutcome.h"

#include <string_view>

namespace Engine {

// Reads JSON text (nlohmann/json) whose top level is an object. Text over the byte cap, nested
// deeper than the depth limit, not well-formed, or with another top level is a failure.
class JsonReader {
public:
    static ReadOutcome<JsonObject> ReadObject(std::string_view text, DataLimits limits = {});
};

} // namespace Engine
