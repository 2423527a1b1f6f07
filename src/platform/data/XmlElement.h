#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A read-only view of one XML element, for filling a plain record by exact element names
// (case-sensitive, prefixes included). Attributes are not offered: the records read none.
class XmlElement {
public:
    std::string Name() const;
    // The element's own text (its first text or CDATA child).
    std::string Text() const;
    // The first child element of that name.
    std::optional<XmlElement> Child(std::string_view name) const;
    // Every child element of that name, in document order.
    std::vector<XmlElement> Children(std::string_view name) const;

private:
    friend class XmlReader;
    XmlElement(std::shared_ptr<const void> document, const void* node)
        : m_Document(std::move(document)), m_Node(node) {}

    std::shared_ptr<const void> m_Document; // keeps the parsed text alive
    const void* m_Node;                     // the element inside the document
};

} // namespace Engine
