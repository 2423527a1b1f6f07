#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A read-only view of one JSON object, for filling a plain record by exact key names. A key that
// is missing, or holds another kind of value than asked for, reads as empty.
class JsonObject {
public:
    // The string under `key`.
    std::string Text(std::string_view key) const;
    // The objects of the array under `key`, in order; elements that are no objects are left out.
    std::vector<JsonObject> Objects(std::string_view key) const;

private:
    friend class JsonReader;
    JsonObject(std::shared_ptr<const void> document, const void* node)
        : m_Document(std::move(document)), m_Node(node) {}

    std::shared_ptr<const void> m_Document; // keeps the parsed text alive
    const void* m_Node;                     // the object inside the document
};

} // namespace Engine
