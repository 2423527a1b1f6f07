#pragma once

#include "platform/data/XmlTree.h"

#include <cstddef>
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
    const std::string& Name() const { return Node().name; }
    // All of the element's own character data, CDATA included, in document order.
    const std::string& Text() const { return Node().text; }
    // The first child element of that name.
    std::optional<XmlElement> Child(std::string_view name) const;
    // Every child element of that name, in document order.
    std::vector<XmlElement> Children(std::string_view name) const;

private:
    friend class XmlReader;
    XmlElement(std::shared_ptr<const XmlTree> tree, std::size_t index)
        : m_Tree(std::move(tree)), m_Index(index) {}
    const XmlTree::Node& Node() const { return m_Tree->nodes[m_Index]; }

    std::shared_ptr<const XmlTree> m_Tree; // shared by every view of one text
    std::size_t m_Index;
};

} // namespace Engine
