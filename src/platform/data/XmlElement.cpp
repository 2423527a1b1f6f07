/*
 * Looks up child elements by scanning the node's child indices in document order; every view
 * handed out shares ownership of the tree, so it outlives the view it came from.
 */
#include "platform/data/XmlElement.h"

namespace Engine {

std::optional<XmlElement> XmlElement::Child(std::string_view name) const {
    for (const std::size_t child : Node().children)
        if (m_Tree->nodes[child].name == name)
            return XmlElement(m_Tree, child);
    return std::nullopt;
}

std::vector<XmlElement> XmlElement::Children(std::string_view name) const {
    std::vector<XmlElement> children;
    for (const std::size_t child : Node().children)
        if (m_Tree->nodes[child].name == name)
            children.push_back(XmlElement(m_Tree, child));
    return children;
}

} // namespace Engine
