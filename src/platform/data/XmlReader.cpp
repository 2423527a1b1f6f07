/*
 * Parses XML text with pugixml and serves name lookups on the resulting tree. ReadRoot refuses
 * text by size, syntax, DOCTYPE, absent root and depth, in that order, and then wraps the root
 * element. Child and Children make further views that share ownership of the document, so each
 * view keeps the whole tree alive.
 */
#include "platform/data/XmlReader.h"

#include <algorithm>
#include <fmt/format.h>
#include <pugixml.hpp>
#include <utility>
#include <vector>

namespace Engine {

namespace {

// Rebuilds pugixml's node handle from the stored pointer. The const_cast is there because the
// handle's constructor takes a non-const pointer; the code here only reads through it.
pugi::xml_node Xml(const void* node) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(const_cast<void*>(node)));
}

// Walks the tree without recursion, so a deep text cannot exhaust the stack here either.
int Depth(pugi::xml_node root) {
    int deepest = 0;
    std::vector<std::pair<pugi::xml_node, int>> pending{{root, 1}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, depth);
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            pending.emplace_back(child, depth + 1);
    }
    return deepest;
}

// Looks only at the document's direct children, because a DOCTYPE stands beside the root element
// and not inside it.
bool HasDoctype(const pugi::xml_document& document) {
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling())
        if (node.type() == pugi::node_doctype)
            return true;
    return false;
}

} // namespace

std::string XmlElement::Name() const {
    return Xml(m_Node).name();
}

std::string XmlElement::Text() const {
    return Xml(m_Node).text().get();
}

std::optional<XmlElement> XmlElement::Child(std::string_view name) const {
    // The type check leaves out text, comments and other nodes that are not elements.
    for (pugi::xml_node child = Xml(m_Node).first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && name == child.name())
            return XmlElement(m_Document, child.internal_object());
    return std::nullopt;
}

std::vector<XmlElement> XmlElement::Children(std::string_view name) const {
    std::vector<XmlElement> children;
    for (pugi::xml_node child = Xml(m_Node).first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && name == child.name())
            children.push_back(XmlElement(m_Document, child.internal_object()));
    return children;
}

ReadOutcome<XmlElement> XmlReader::ReadRoot(std::string_view text, DataLimits limits) {
    if (text.size() > limits.maxBytes)
        return ReadOutcome<XmlElement>::Failure(fmt::format("The text is over {} bytes", limits.maxBytes));
    auto document = std::make_shared<pugi::xml_document>();
    // The DOCTYPE is parsed only to be refused; pugixml itself never expands declared entities.
    const unsigned options = pugi::parse_default | pugi::parse_doctype;
    // load_buffer works on its own copy, so the caller's text need not outlive this call.
    const pugi::xml_parse_result parsed = document->load_buffer(text.data(), text.size(), options);
    if (!parsed)
        return ReadOutcome<XmlElement>::Failure(std::string("The text is not well-formed XML: ") +
                                                parsed.description());
    if (HasDoctype(*document))
        return ReadOutcome<XmlElement>::Failure("The text carries a DOCTYPE");
    const pugi::xml_node root = document->document_element();
    if (!root)
        return ReadOutcome<XmlElement>::Failure("The text has no root element");
    // Depth is measured on the finished tree; until then the byte cap is what bounds the work.
    if (Depth(root) > limits.maxDepth)
        return ReadOutcome<XmlElement>::Failure(
            fmt::format("The text nests deeper than {}", limits.maxDepth));
    // Read before `document` is moved into the view that keeps this node alive.
    const void* node = root.internal_object();
    return ReadOutcome<XmlElement>::Success(
        XmlElement(std::shared_ptr<const void>(std::move(document)), node));
}

} // namespace Engine
