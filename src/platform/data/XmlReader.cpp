/*
 * Parses the text into a tree and returns a view of node 0, the root, since nodes are stored in
 * the order their elements start.
 */
#include "platform/data/XmlReader.h"

namespace Engine {

ReadOutcome<XmlElement> XmlReader::ReadRoot(std::string_view text, DataLimits limits) {
    ReadOutcome<XmlTree> parsed = XmlTree::Parse(text, limits);
    if (!parsed.Ok())
        return ReadOutcome<XmlElement>::Failure(parsed.Error());
    return ReadOutcome<XmlElement>::Success(
        XmlElement(std::make_shared<const XmlTree>(std::move(parsed).Value()), 0));
}

} // namespace Engine
