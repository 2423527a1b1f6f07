/*
 * Parses XML with expat into a flat vector of nodes that name their children by index. Parse hands
 * a Building to the callbacks as user data: a start tag appends a node and pushes its index on the
 * open path, an end tag pops it, and character data goes to the element on top. A callback that
 * refuses the text records why and stops expat, and Parse reports that reason ahead of expat's own
 * error.
 */
#include "platform/data/XmlTree.h"

#include <climits>
#include <expat.h>
#include <fmt/format.h>
#include <memory>

namespace Engine {

namespace {

struct ParserDeleter {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

// What the callbacks build: the tree, the path from the root to the open element, and why the
// parse was stopped when a callback stopped it.
struct Building {
    XML_Parser parser;
    int maxDepth;
    XmlTree tree;
    std::vector<std::size_t> open;
    std::string refusal;

    void Refuse(std::string reason) {
        refusal = std::move(reason);
        // XML_FALSE makes the stop final: XML_Parse then returns an error status whose own message
        // would say only that parsing was aborted.
        XML_StopParser(parser, XML_FALSE);
    }
};

void StartElement(void* data, const XML_Char* name, const XML_Char**) {
    auto& building = *static_cast<Building*>(data);
    // The open path holds the ancestors only, so with a limit of 32 the element at level 33 is the
    // first refused.
    if (static_cast<int>(building.open.size()) >= building.maxDepth) {
        building.Refuse(fmt::format("The text nests deeper than {}", building.maxDepth));
        return;
    }
    // Links are indices because push_back may move the nodes, which would leave pointers or
    // references to them dangling.
    const std::size_t index = building.tree.nodes.size();
    building.tree.nodes.push_back({name, {}, {}});
    if (!building.open.empty())
        building.tree.nodes[building.open.back()].children.push_back(index);
    building.open.push_back(index);
}

void EndElement(void* data, const XML_Char*) {
    static_cast<Building*>(data)->open.pop_back();
}

// Expat may deliver one run of text in several pieces, none zero-terminated, hence the append with
// a length. Text around a child is joined: "a<b>x</b>c" gives the outer element "ac".
void CharacterData(void* data, const XML_Char* text, int length) {
    auto& building = *static_cast<Building*>(data);
    // Outside the root only white space is well-formed, and expat reports it nowhere else.
    if (!building.open.empty())
        building.tree.nodes[building.open.back()].text.append(text, static_cast<std::size_t>(length));
}

void StartDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    static_cast<Building*>(data)->Refuse("The text carries a DOCTYPE");
}

} // namespace

ReadOutcome<XmlTree> XmlTree::Parse(std::string_view text, DataLimits limits) {
    // XML_Parse takes its length as an int, so the INT_MAX test keeps the cast below exact even
    // under a larger maxBytes.
    if (text.size() > limits.maxBytes || text.size() > static_cast<std::size_t>(INT_MAX))
        return ReadOutcome<XmlTree>::Failure(fmt::format("The text is over {} bytes", limits.maxBytes));
    const std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreate(nullptr));
    if (!parser)
        return ReadOutcome<XmlTree>::Failure("The XML parser could not start");
    Building building{parser.get(), limits.maxDepth, {}, {}, {}};
    XML_SetUserData(parser.get(), &building);
    XML_SetElementHandler(parser.get(), &StartElement, &EndElement);
    XML_SetCharacterDataHandler(parser.get(), &CharacterData);
    XML_SetStartDoctypeDeclHandler(parser.get(), &StartDoctype);
    const XML_Status status =
        XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), /*isFinal=*/XML_TRUE);
    if (!building.refusal.empty())
        return ReadOutcome<XmlTree>::Failure(building.refusal);
    // Expat counts lines from 1 but columns from 0, so the column gets one added.
    if (status != XML_STATUS_OK)
        return ReadOutcome<XmlTree>::Failure(fmt::format(
            "The text is not well-formed XML: {} (line {}, column {})",
            XML_ErrorString(XML_GetErrorCode(parser.get())), XML_GetCurrentLineNumber(parser.get()),
            XML_GetCurrentColumnNumber(parser.get()) + 1));
    return ReadOutcome<XmlTree>::Success(std::move(building.tree));
}

} // namespace Engine
